/*
 * Emulates just enough of a terminal to check what the writer sends. feed walks the bytes and
 * hands printable UTF-8 to print and carriage return and backspace to cursor moves, while ESC [
 * sequences pass through escape, numbers and control to the cursor, erase and style handlers.
 * Cells live in one row-major vector indexed from 1, and every handler shares the cursor and the
 * current style. pendingWrap_ and wrappedAt_ mark that the last print reached the final column. An
 * A, B, C, D or G move, a carriage return, a backspace or another print made while either flag is
 * set sets leanedOnWrap. An H move clears both flags without counting. Anything not understood is
 * appended to unexpected instead of being rejected, so a test can require that it stays empty.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/attribute_style.h"
#include "platform/utf8.h"

// A small terminal for the writer's tests: it understands the sequences the writer
// sends and keeps cells, cursor and style. It records whether the writer ever
// leaned on the wrap after the last column, in either of the two ways terminals
// wrap (deferred, as xterm does, or at once). Erasing fills with the current
// background (background colour erase) or with the default one.
class VirtualTerminal {
 public:
  // Deferred keeps the cursor on the last column until the next glyph arrives; Immediate puts it
  // on column 1 of the next row as soon as the last column is written.
  enum class Wrap { Deferred, Immediate };
  // Chooses the background that clear() gives erased cells: the current style's, or the one in a
  // default TerminalStyle.
  enum class Erase { CurrentBackground, DefaultBackground };

  // glyph holds the UTF-8 bytes of one character, so a cell can carry a multibyte glyph; a fresh
  // cell is a space in the default style.
  struct VirtualCell {
    std::string glyph = " ";
    platform::TerminalStyle style;
  };

  // cells_ starts with rows * columns blank cells, for example 2000 for 25 by 80, and the cursor
  // starts at row 1, column 1.
  VirtualTerminal(int rows, int columns, Wrap wrap = Wrap::Deferred,
                  Erase erase = Erase::CurrentBackground)
      : rows_(rows), columns_(columns), wrap_(wrap), erase_(erase), cells_(rows * columns) {}

  // Each step consumes at least one byte, so the loop always ends; an invalid byte is reported
  // once and skipped alone, so the bytes after it still decode.
  void feed(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      if (byte == 0x1b) {
        // escape returns the index just past the sequence, or the index where it stopped if the
        // sequence is malformed or cut short.
        i = escape(bytes, i + 1);
      } else if (byte == '\r') {
        // Carriage return goes through relativeMove because the row that column 1 lands on depends
        // on whether the wrap has happened yet.
        relativeMove();
        column_ = 1;
        ++i;
      } else if (byte == '\b') {
        relativeMove();
        // Backspace stops at column 1 and never moves back to the previous row.
        column_ = std::max(1, column_ - 1);
        ++i;
      } else if (byte == '\a') {
        ++bells;
        ++i;
      } else if (byte < 0x20) {
        unexpected += "control " + std::to_string(byte) + "; ";
        ++i;
      } else {
        const auto character = platform::decodeUtf8Character(bytes.substr(i));
        if (!character) {
          unexpected += "invalid UTF-8; ";
          ++i;
          continue;
        }
        print(std::string(bytes.substr(i, character->length)));
        i += character->length;
      }
    }
  }

  // Rows and columns count from 1, so the index is (row - 1) * columns + (column - 1); on 80
  // columns, row 2, column 1 is index 80. Callers keep both values within the grid.
  const VirtualCell& cell(int row, int column) const {
    return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
  }
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }

  bool cursorVisible = true;
  int cursorShape = 0;  // the last DECSCUSR number
  int bells = 0;
  // It is never cleared, so a test sees any reliance on wrapping anywhere in everything fed so
  // far.
  bool leanedOnWrap = false;
  std::string unexpected;  // sequences this terminal does not know

 private:
  VirtualCell& at(int row, int column) {
    return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
  }

  // A move relative to the cursor is only safe where the cursor's place does not
  // depend on how the terminal wraps.
  void relativeMove() {
    if (pendingWrap_ || wrappedAt_) {
      leanedOnWrap = true;
    }
    pendingWrap_ = false;
    wrappedAt_ = false;
  }

  // A pending deferred wrap is carried out before the glyph is placed. At the bottom row the
  // cursor stays on rows_, so the grid never scrolls and the last row is written over.
  void print(const std::string& glyph) {
    if (wrappedAt_) {
      leanedOnWrap = true;
    }
    if (pendingWrap_) {
      leanedOnWrap = true;
      pendingWrap_ = false;
      column_ = 1;
      row_ = std::min(rows_, row_ + 1);
    }
    at(row_, column_) = VirtualCell{glyph, style_};
    // On 80 columns, a print at column 80 in Deferred mode leaves the cursor at 80 with
    // pendingWrap_ set; in Immediate mode it moves the cursor to the next row and sets wrappedAt_.
    if (column_ < columns_) {
      ++column_;
    } else if (wrap_ == Wrap::Deferred) {
      pendingWrap_ = true;
    } else {
      column_ = 1;
      row_ = std::min(rows_, row_ + 1);
      wrappedAt_ = true;
      // Returning here keeps wrappedAt_ set, which the last line would otherwise clear.
      return;
    }
    wrappedAt_ = false;
  }

  // Pre: the ESC has just been read.
  std::size_t escape(std::string_view bytes, std::size_t i) {
    // Only CSI is understood. Returning i, the byte after ESC, means that byte is then fed as
    // ordinary input.
    if (i >= bytes.size() || bytes[i] != '[') {
      unexpected += "ESC without [; ";
      return i;
    }
    ++i;
    std::string params;
    // Parameter bytes run from '0' to '?' (digits, ':', ';', '<', '=', '>', '?') and may include
    // space, so "?25" and "2 " are collected whole; the first byte of any other kind is the final
    // byte.
    while (i < bytes.size() && ((bytes[i] >= '0' && bytes[i] <= '?') || bytes[i] == ' ')) {
      params += bytes[i++];
    }
    if (i >= bytes.size()) {
      unexpected += "unfinished CSI; ";
      return i;
    }
    control(params, bytes[i]);
    return i + 1;
  }

  // Splits on ';' into decimal values and ignores other characters, so "" gives {0}, "2;5" gives
  // {2, 5} and "?25" gives {25}. The result always has at least one element, so n[0] is always
  // readable.
  static std::vector<int> numbers(const std::string& params) {
    std::vector<int> values{0};
    for (const char c : params) {
      if (c == ';') {
        values.push_back(0);
      } else if (c >= '0' && c <= '9') {
        values.back() = values.back() * 10 + (c - '0');
      }
    }
    return values;
  }

  void control(const std::string& params, char final) {
    const std::vector<int> n = numbers(params);
    // A missing or zero first parameter means one, so "ESC [ A" moves up one row.
    const int count = std::max(1, n[0]);
    // Wrap bookkeeping happens before the action: G keeps the row, so like the relative moves it
    // depends on where the wrap left the cursor; H sets both row and column, so it only clears the
    // flags.
    if (final == 'A' || final == 'B' || final == 'C' || final == 'D' || final == 'G') {
      relativeMove();
    } else if (final == 'H') {
      pendingWrap_ = false;
      wrappedAt_ = false;
    }
    if (params == "?25" && (final == 'h' || final == 'l')) {
      cursorVisible = final == 'h';
    } else if (!params.empty() && params.back() == ' ' && final == 'q') {
      cursorShape = n[0];
    } else if (final == 'H') {
      row_ = std::clamp(count, 1, rows_);
      // Values are clamped into the grid: "ESC [ 99 ; 0 H" on 25 rows puts the cursor at row 25,
      // column 1, and a lone row parameter also means column 1.
      column_ = std::clamp(n.size() > 1 ? std::max(1, n[1]) : 1, 1, columns_);
    } else if (final == 'G') {
      column_ = std::clamp(count, 1, columns_);
    } else if (final == 'A') {
      row_ = std::max(1, row_ - count);
    } else if (final == 'B') {
      row_ = std::min(rows_, row_ + count);
    } else if (final == 'C') {
      column_ = std::min(columns_, column_ + count);
    } else if (final == 'D') {
      column_ = std::max(1, column_ - count);
    } else if (final == 'J' && n[0] == 2) {
      clear(1, 1, rows_, columns_);
    } else if (final == 'J' && n[0] == 0) {
      clear(row_, column_, row_, columns_);
      clear(row_ + 1, 1, rows_, columns_);
    } else if (final == 'K' && n[0] == 0) {
      clear(row_, column_, row_, columns_);
    } else if (final == 'm') {
      sgr(n);
    } else {
      unexpected += "CSI " + params + final + "; ";
    }
  }

  // The corners are inclusive. Erased cells always lose their glyph, foreground and attributes;
  // they keep the current background only under Erase::CurrentBackground.
  void clear(int top, int left, int bottom, int right) {
    platform::TerminalStyle erased;
    if (erase_ == Erase::CurrentBackground) {
      erased.background = style_.background;
    }
    for (int r = top; r <= bottom; ++r) {
      for (int c = left; c <= right; ++c) {
        at(r, c) = VirtualCell{" ", erased};
      }
    }
  }

  // Codes apply in order, so "0;1" resets and then sets bold, and a bare "m" arrives as {0} and
  // resets. Colours are stored as the SGR numbers themselves, such as 34 or 104.
  void sgr(const std::vector<int>& codes) {
    for (const int code : codes) {
      if (code == 0) {
        style_ = platform::TerminalStyle{};
      } else if (code == 1 || code == 22) {
        style_.bold = code == 1;
      } else if (code == 5 || code == 25) {
        style_.blink = code == 5;
      } else if (code == 7 || code == 27) {
        style_.reverse = code == 7;
      } else if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97) || code == 39) {
        style_.foreground = code;
      } else if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107) || code == 49) {
        style_.background = code;
      } else {
        unexpected += "SGR " + std::to_string(code) + "; ";
      }
    }
  }

  int rows_;
  int columns_;
  Wrap wrap_;
  Erase erase_;
  std::vector<VirtualCell> cells_;
  int row_ = 1;
  int column_ = 1;
  // Set in Deferred mode when the last column has just been written and the row change is still
  // owed.
  bool pendingWrap_ = false;
  // Set in Immediate mode when the last print has already moved the cursor to the next row.
  bool wrappedAt_ = false;
  platform::TerminalStyle style_;
};
