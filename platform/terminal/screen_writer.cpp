#include "platform/terminal/screen_writer.h"

#include <algorithm>
#include <string_view>

#include "platform/cp437.h"
#include "platform/terminal/cursor_motion.h"

namespace {

constexpr std::string_view CLEAR_SCREEN = "\x1b[2J";
constexpr std::string_view CLEAR_LINE_RIGHT = "\x1b[K";
constexpr std::string_view CLEAR_BELOW = "\x1b[J";
constexpr std::string_view SHOW_CURSOR = "\x1b[?25h";
constexpr std::string_view HIDE_CURSOR = "\x1b[?25l";
constexpr std::string_view BLINKING_BLOCK = "\x1b[1 q";
constexpr std::string_view BLINKING_UNDERLINE = "\x1b[3 q";

constexpr std::string_view NOTICE = "Please enlarge the terminal to 80 x 25";

std::size_t indexOf(int row, int column) {
  return static_cast<std::size_t>((row - 1) * SCREEN_COLUMNS + (column - 1));
}

std::string_view glyphOf(std::uint8_t character, bool unicode, char& ascii) {
  if (unicode) {
    return cp437ToUtf8(character);
  }
  ascii = cp437ToAscii(character);
  return std::string_view(&ascii, 1);
}

void setStyle(std::string& out, ShownScreen& shown, const TerminalStyle& style) {
  appendStyleChange(out, shown.style, style);
  shown.style = style;
}

void moveTo(std::string& out, ShownScreen& shown, int row, int column) {
  appendCursorMove(out, shown.cursorRow, shown.cursorColumn, row, column);
  shown.cursorRow = row;
  shown.cursorColumn = column;
}

// The terminal's cursor after a character was written in a column.
void advance(ShownScreen& shown, int column) {
  if (column < SCREEN_COLUMNS || shown.columns > SCREEN_COLUMNS) {
    shown.cursorColumn = column + 1;
  } else {
    // Terminals differ on what the last column does (deferred or immediate wrap).
    shown.cursorRow = 0;
    shown.cursorColumn = 0;
  }
}

void writeCell(std::string& out, ShownScreen& shown, int row, int column, const Cell& cell,
               const WriterSettings& settings) {
  setStyle(out, shown, styleOf(cell.attribute, settings.colours));
  char ascii = ' ';
  out += glyphOf(cell.character, settings.unicode, ascii);
  shown.cells[indexOf(row, column)] = cell;
  advance(shown, column);
}

// Rewriting a few unchanged cells in the current style can be shorter than a move.
bool rewriteGap(std::string& out, ShownScreen& shown, int row, int column,
                const WriterSettings& settings) {
  if (shown.cursorRow != row || shown.cursorColumn >= column || !shown.style) {
    return false;
  }
  std::string move;
  appendCursorMove(move, shown.cursorRow, shown.cursorColumn, row, column);
  std::string gap;
  for (int c = shown.cursorColumn; c < column; ++c) {
    const Cell& cell = shown.cells[indexOf(row, c)];
    if (styleOf(cell.attribute, settings.colours) != *shown.style) {
      return false;
    }
    char ascii = ' ';
    gap += glyphOf(cell.character, settings.unicode, ascii);
    if (gap.size() >= move.size()) {
      return false;
    }
  }
  out += gap;
  shown.cursorColumn = column;
  return true;
}

// The cells right of and below the grid, in the border colour.
void paintOutside(std::string& out, ShownScreen& shown, int border,
                  const WriterSettings& settings) {
  if (shown.rows <= SCREEN_ROWS && shown.columns <= SCREEN_COLUMNS) {
    return;
  }
  setStyle(out, shown, borderStyleOf(border, settings.colours));
  const std::string rightBlanks(static_cast<std::size_t>(shown.columns - SCREEN_COLUMNS), ' ');
  const std::string fullBlanks(static_cast<std::size_t>(shown.columns), ' ');
  for (int row = 1; row <= shown.rows; ++row) {
    const bool besideGrid = row <= SCREEN_ROWS;
    if (besideGrid && shown.columns == SCREEN_COLUMNS) {
      continue;
    }
    moveTo(out, shown, row, besideGrid ? SCREEN_COLUMNS + 1 : 1);
    if (settings.backgroundColourErase) {
      out += besideGrid ? CLEAR_LINE_RIGHT : CLEAR_BELOW;
      if (!besideGrid) {
        break;
      }
      continue;
    }
    out += besideGrid ? rightBlanks : fullBlanks;
    // Never trust where the cursor lands after the last column.
    shown.cursorRow = 0;
    shown.cursorColumn = 0;
  }
}

void startAfresh(std::string& out, ShownScreen& shown, int border, const WriterSettings& settings) {
  // Without background colour erase, clearing gives the default background, and the
  // border is painted cell by cell afterwards.
  setStyle(
      out, shown,
      settings.backgroundColourErase ? borderStyleOf(border, settings.colours) : TerminalStyle{});
  out += CLEAR_SCREEN;
  if (!settings.backgroundColourErase) {
    paintOutside(out, shown, border, settings);
  }
}

void renderNotice(std::string& out, ShownScreen& shown) {
  if (shown.complete) {
    return;
  }
  setStyle(out, shown, TerminalStyle{});
  out += CLEAR_SCREEN;
  const std::string sizeLine =
      "(now " + std::to_string(shown.columns) + " x " + std::to_string(shown.rows) + ")";
  const int firstRow = std::max(1, (shown.rows - 1) / 2);
  int row = firstRow;
  for (const std::string_view line : {NOTICE, std::string_view(sizeLine)}) {
    if (row > shown.rows) {
      break;
    }
    const std::string_view shownLine =
        line.substr(0, std::min(line.size(), static_cast<std::size_t>(shown.columns)));
    const int column = 1 + (shown.columns - static_cast<int>(shownLine.size())) / 2;
    moveTo(out, shown, row, column);
    out += shownLine;
    shown.cursorRow = 0;  // the line may have reached the last column
    ++row;
  }
  if (shown.cursorVisible != false) {
    out += HIDE_CURSOR;
    shown.cursorVisible = false;
  }
  shown.complete = true;
}

void placeCursor(std::string& out, ShownScreen& shown, const CursorState& cursor,
                 const WriterSettings& settings) {
  const bool visible = cursor.visible && cursor.row >= 1 && cursor.row <= SCREEN_ROWS &&
                       cursor.column >= 1 && cursor.column <= SCREEN_COLUMNS + 1;
  if (!visible) {
    if (shown.cursorVisible != false) {
      out += HIDE_CURSOR;
      shown.cursorVisible = false;
    }
    return;
  }
  // Behind the last cell of the bottom row the cursor stays on that cell.
  moveTo(out, shown, cursor.row, std::min(cursor.column, SCREEN_COLUMNS));
  if (settings.cursorShapes) {
    const bool block = isBlockCursor(cursor);
    if (shown.blockCursor != block) {
      out += block ? BLINKING_BLOCK : BLINKING_UNDERLINE;
      shown.blockCursor = block;
    }
  }
  if (shown.cursorVisible != true) {
    out += SHOW_CURSOR;
    shown.cursorVisible = true;
  }
}

}  // namespace

void forgetShownScreen(ShownScreen& shown, int rows, int columns) {
  shown.rows = rows;
  shown.columns = columns;
  shown.complete = false;
  shown.cursorRow = 0;
  shown.cursorColumn = 0;
  shown.style.reset();
  shown.cursorVisible.reset();
  shown.blockCursor.reset();
}

bool showsSizeNotice(const ShownScreen& shown) {
  return shown.rows < SCREEN_ROWS || shown.columns < SCREEN_COLUMNS;
}

bool isBlockCursor(const CursorState& cursor) {
  // Scan lines count to 7 on colour adapters and to 13 on monochrome ones.
  const int cellHeight = cursor.shapeEnd > 7 ? 14 : 8;
  return 2 * (cursor.shapeEnd - cursor.shapeStart + 1) >= cellHeight;
}

void renderScreen(std::string& out, ShownScreen& shown, const TextScreen& screen,
                  const WriterSettings& settings) {
  if (!screen.displayEnabled()) {
    return;
  }
  if (showsSizeNotice(shown)) {
    renderNotice(out, shown);
    return;
  }
  const bool everything = !shown.complete;
  if (everything) {
    startAfresh(out, shown, screen.border(), settings);
  } else if (shown.border != screen.border()) {
    paintOutside(out, shown, screen.border(), settings);
  }
  shown.border = screen.border();
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      const Cell& wanted = screen.cell(row, column);
      if (!everything && shown.cells[indexOf(row, column)] == wanted) {
        continue;
      }
      if (!rewriteGap(out, shown, row, column, settings)) {
        moveTo(out, shown, row, column);
      }
      writeCell(out, shown, row, column, wanted, settings);
    }
  }
  shown.complete = true;
  placeCursor(out, shown, screen.cursor(), settings);
}
