#include "platform/terminal/screen_writer.h"

#include <algorithm>
#include <string_view>

#include "platform/cp437.h"
#include "platform/terminal/cursor_motion.h"

namespace platform {

namespace {

constexpr std::string_view CLEAR_SCREEN = "\x1b[2J";
constexpr std::string_view CLEAR_LINE_RIGHT = "\x1b[K";
constexpr std::string_view CLEAR_BELOW = "\x1b[J";
constexpr std::string_view SHOW_CURSOR = "\x1b[?25h";
constexpr std::string_view HIDE_CURSOR = "\x1b[?25l";
constexpr std::string_view BLINKING_BLOCK = "\x1b[1 q";
constexpr std::string_view BLINKING_UNDERLINE = "\x1b[3 q";

constexpr std::string_view NOTICE = "Please enlarge the terminal to 80 x 25";

constexpr int SCREEN_CELLS = SCREEN_ROWS * SCREEN_COLUMNS;
// From this many changed cells on, clearing the screen first may be shorter.
constexpr int CLEARING_WORTH_A_TRY = SCREEN_CELLS / 3;

std::size_t indexOf(int row, int column) {
  return static_cast<std::size_t>((row - 1) * SCREEN_COLUMNS + (column - 1));
}

ScreenChanges wholeGrid() {
  ScreenChanges all;
  all.fill(ColumnRange{1, SCREEN_COLUMNS});
  return all;
}

// Cell 0 shows as a blank too.
bool isBlank(std::uint8_t character) {
  return character == ' ' || character == 0;
}

std::string_view glyphOf(std::uint8_t character, bool unicode, char& ascii) {
  if (unicode) {
    return cp437ToUtf8(character);
  }
  ascii = cp437ToAscii(character);
  return std::string_view(&ascii, 1);
}

// Whether a cell drawn in the given style looks as it should.
bool drawsAs(const TerminalStyle& style, const Cell& cell, const WriterSettings& settings) {
  const TerminalStyle own = styleOf(cell.attribute, settings.colours);
  return own == style || (isBlank(cell.character) && drawsBlankAlike(own, style));
}

bool looksSame(const Cell& shown, const Cell& wanted, const WriterSettings& settings) {
  if (shown == wanted) {
    return true;
  }
  const bool sameGlyph = shown.character == wanted.character ||
                         (isBlank(shown.character) && isBlank(wanted.character));
  return sameGlyph && drawsAs(styleOf(shown.attribute, settings.colours), wanted, settings);
}

std::size_t styleChangeLength(const std::optional<TerminalStyle>& from, const TerminalStyle& to) {
  std::string change;
  appendStyleChange(change, from, to);
  return change.size();
}

void setStyle(std::string& out, ShownScreen& shown, const TerminalStyle& style) {
  appendStyleChange(out, shown.style, style);
  shown.style = style;
}

// The style a cell is drawn in: the current one wherever the cell looks the same in it.
TerminalStyle drawingStyle(const ShownScreen& shown, const Cell& cell,
                           const WriterSettings& settings) {
  if (shown.style && drawsAs(*shown.style, cell, settings)) {
    return *shown.style;
  }
  return styleOf(cell.attribute, settings.colours);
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
  setStyle(out, shown, drawingStyle(shown, cell, settings));
  char ascii = ' ';
  out += glyphOf(cell.character, settings.unicode, ascii);
  shown.cells[indexOf(row, column)] = cell;
  advance(shown, column);
}

// Rewriting a few unchanged cells in the current style can be shorter than a move,
// both on the way to a changed cell and to the cursor's place.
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
    if (!drawsAs(*shown.style, cell, settings)) {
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

void goTo(std::string& out, ShownScreen& shown, int row, int column,
          const WriterSettings& settings) {
  if (!rewriteGap(out, shown, row, column, settings)) {
    moveTo(out, shown, row, column);
  }
}

// Whether an erase leaves blanks that look like this cell. With background colour
// erase the terminal fills with the current background; without it only the
// default background can be counted on (some such terminals erase in the current
// one all the same, so it must then be the default). Reverse video and blinking
// never count: terminals erase without them.
bool erasableAs(const Cell& cell, const WriterSettings& settings) {
  const TerminalStyle style = styleOf(cell.attribute, settings.colours);
  return isBlank(cell.character) && !style.reverse && !style.blink &&
         (settings.backgroundColourErase || style.background == TerminalStyle{}.background);
}

// The style an erase to blanks like the cell is sent in. Pre: erasableAs(cell).
TerminalStyle erasingStyle(const ShownScreen& shown, const Cell& cell,
                           const WriterSettings& settings) {
  const TerminalStyle own = styleOf(cell.attribute, settings.colours);
  if (shown.style && !shown.style->reverse && !shown.style->blink &&
      drawsBlankAlike(*shown.style, own)) {
    return *shown.style;
  }
  return own;
}

// The first column of the blanks that end a row and that one erase can draw;
// SCREEN_COLUMNS + 1 where there are none.
int erasableTail(const TextScreen& screen, int row, const WriterSettings& settings) {
  const Cell& last = screen.cell(row, SCREEN_COLUMNS);
  if (!erasableAs(last, settings)) {
    return SCREEN_COLUMNS + 1;
  }
  const TerminalStyle look = styleOf(last.attribute, settings.colours);
  int column = SCREEN_COLUMNS;
  while (column > 1) {
    const Cell& before = screen.cell(row, column - 1);
    if (!isBlank(before.character) ||
        !drawsBlankAlike(styleOf(before.attribute, settings.colours), look)) {
      break;
    }
    --column;
  }
  return column;
}

// Erasing the rest of the row from a changed blank costs three bytes and perhaps a
// style; writing the blanks costs one byte for every cell up to the last change.
bool erasingIsShorter(const ShownScreen& shown, const TextScreen& screen, int row, int column,
                      int lastChange, const WriterSettings& settings) {
  const Cell& wanted = screen.cell(row, column);
  const std::size_t erasing = CLEAR_LINE_RIGHT.size() +
                              styleChangeLength(shown.style, erasingStyle(shown, wanted, settings));
  const std::size_t writing = static_cast<std::size_t>(lastChange - column + 1) +
                              styleChangeLength(shown.style, drawingStyle(shown, wanted, settings));
  return erasing < writing;
}

void eraseRestOfRow(std::string& out, ShownScreen& shown, int row, int column, const Cell& blank,
                    const WriterSettings& settings) {
  goTo(out, shown, row, column, settings);
  setStyle(out, shown, erasingStyle(shown, blank, settings));
  out += CLEAR_LINE_RIGHT;
  std::fill(shown.cells.begin() + static_cast<std::ptrdiff_t>(indexOf(row, column)),
            shown.cells.begin() + static_cast<std::ptrdiff_t>(indexOf(row, SCREEN_COLUMNS)) + 1,
            blank);
}

// Sends the cells of a row within the range that differ from what the terminal
// shows (all of them when nothing shown can be trusted).
void drawRow(std::string& out, ShownScreen& shown, const TextScreen& screen, int row,
             ColumnRange range, bool compare, const WriterSettings& settings) {
  // Erasing to the end of the row would wipe the border beside the grid.
  const bool mayErase = shown.columns == SCREEN_COLUMNS;
  int tail = 0;  // found at the first changed blank
  for (int column = range.first; column <= range.last; ++column) {
    const Cell& wanted = screen.cell(row, column);
    if (compare && looksSame(shown.cells[indexOf(row, column)], wanted, settings)) {
      continue;
    }
    // Only a blank can start the erasable end of the row.
    if (mayErase && tail == 0 && isBlank(wanted.character)) {
      tail = erasableTail(screen, row, settings);
    }
    if (mayErase && tail != 0 && column >= tail) {
      int lastChange = range.last;
      while (compare && lastChange > column &&
             looksSame(shown.cells[indexOf(row, lastChange)], screen.cell(row, lastChange),
                       settings)) {
        --lastChange;
      }
      if (erasingIsShorter(shown, screen, row, column, lastChange, settings)) {
        eraseRestOfRow(out, shown, row, column, wanted, settings);
        return;
      }
    }
    goTo(out, shown, row, column, settings);
    writeCell(out, shown, row, column, wanted, settings);
  }
}

void drawGrid(std::string& out, ShownScreen& shown, const TextScreen& screen,
              const ScreenChanges& changes, bool compare, const WriterSettings& settings) {
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    const ColumnRange& range = changes[static_cast<std::size_t>(row - 1)];
    if (!range.empty()) {
      drawRow(out, shown, screen, row, range, compare, settings);
    }
  }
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

// The blank that most of the grid shows and that an erase can draw, if any.
std::optional<Cell> commonErasableBlank(const TextScreen& screen, const WriterSettings& settings) {
  std::array<int, 256> count{};
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      const Cell& cell = screen.cell(row, column);
      if (isBlank(cell.character)) {
        ++count[cell.attribute];
      }
    }
  }
  std::optional<Cell> best;
  for (int attribute = 0; attribute < 256; ++attribute) {
    const Cell blank{' ', static_cast<std::uint8_t>(attribute)};
    if (count[static_cast<std::size_t>(attribute)] > 0 && erasableAs(blank, settings) &&
        (!best || count[static_cast<std::size_t>(attribute)] > count[best->attribute])) {
      best = blank;
    }
  }
  return best;
}

// Clears the terminal, the grid to the given blank (without one, in the default
// colours, which then count for nothing) and the cells outside it to the border.
void clearScreen(std::string& out, ShownScreen& shown, const std::optional<Cell>& blank, int border,
                 const WriterSettings& settings) {
  if (blank) {
    setStyle(out, shown, erasingStyle(shown, *blank, settings));
    shown.cells.fill(*blank);
  } else {
    setStyle(out, shown, TerminalStyle{});
  }
  out += CLEAR_SCREEN;
  paintOutside(out, shown, border, settings);
}

// Only the changes, or a clear and then everything that is not the clearing blank,
// whichever is shorter.
void drawChanges(std::string& out, ShownScreen& shown, const TextScreen& screen,
                 const ScreenChanges& changes, const WriterSettings& settings) {
  int changed = 0;
  for (const ColumnRange& range : changes) {
    changed += range.empty() ? 0 : range.last - range.first + 1;
  }
  const std::optional<Cell> blank =
      changed >= CLEARING_WORTH_A_TRY ? commonErasableBlank(screen, settings) : std::nullopt;
  if (!blank) {
    drawGrid(out, shown, screen, changes, true, settings);
    return;
  }
  ShownScreen direct = shown;
  std::string changesOnly;
  drawGrid(changesOnly, direct, screen, changes, true, settings);
  ShownScreen cleared = shown;
  std::string afterClear;
  clearScreen(afterClear, cleared, blank, screen.border(), settings);
  drawGrid(afterClear, cleared, screen, wholeGrid(), true, settings);
  const bool clearing = afterClear.size() < changesOnly.size();
  out += clearing ? afterClear : changesOnly;
  shown = clearing ? cleared : direct;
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
  goTo(out, shown, cursor.row, std::min(cursor.column, SCREEN_COLUMNS), settings);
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

void renderScreen(std::string& out, ShownScreen& shown, TextScreen& screen,
                  const WriterSettings& settings) {
  if (!screen.displayEnabled()) {
    return;
  }
  if (showsSizeNotice(shown)) {
    renderNotice(out, shown);
    return;
  }
  const ScreenChanges changes = screen.takeChanges();
  if (!shown.complete) {
    const std::optional<Cell> blank = commonErasableBlank(screen, settings);
    clearScreen(out, shown, blank, screen.border(), settings);
    drawGrid(out, shown, screen, wholeGrid(), blank.has_value(), settings);
  } else {
    if (shown.border != screen.border()) {
      paintOutside(out, shown, screen.border(), settings);
    }
    drawChanges(out, shown, screen, changes, settings);
  }
  shown.border = screen.border();
  shown.complete = true;
  placeCursor(out, shown, screen.cursor(), settings);
}

}  // namespace platform
