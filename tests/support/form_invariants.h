#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "unit/forms/form_harness.h"

// What must hold whenever the form editor waits for a key: the cursor on an
// editable cell of the current field, every field text its full width with its
// literals in place and shown as it stands, and nothing outside the fields touched.
// The screen starts painted with a pattern so that a stray write shows.
namespace form_invariants {

inline char patternAt(int row, int column) {
  return static_cast<char>('a' + (row * 80 + column) % 26);
}

inline void paintPattern(platform::TextScreen& screen) {
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      screen.setCell(row, column,
                     platform::Cell{static_cast<std::uint8_t>(patternAt(row, column)), 0x1e});
    }
  }
}

inline bool inAField(const forms::FormEngine& engine, int row, int column) {
  for (int n = 1; n <= engine.fieldCount; ++n) {
    const forms::FieldDef& field = engine.fields[static_cast<std::size_t>(n)];
    if (field.row == row && column >= field.column && column < field.column + field.width) {
      return true;
    }
  }
  return false;
}

inline std::string shownText(const platform::TextScreen& screen, const forms::FieldDef& field) {
  std::string characters;
  for (int c = field.column; c < field.column + field.width; ++c) {
    characters += static_cast<char>(screen.cell(field.row, c).character);
  }
  return characters;
}

// The first broken rule of the engine's fields on the screen while the editor waits
// for a key, or an empty text. Any form on any engine.
inline std::string brokenFieldInvariant(const forms::FormEngine& engine,
                                        const platform::TextScreen& screen) {
  if (engine.currentField < 1 || engine.currentField > engine.fieldCount) {
    return "no current field";
  }
  const forms::FieldDef& current = engine.fields[static_cast<std::size_t>(engine.currentField)];
  const platform::CursorState& cursor = screen.cursor();
  if (!cursor.visible || cursor.row != current.row || cursor.column != engine.cursorColumn ||
      engine.cellPos != cursor.column - current.column + 1 ||
      !forms::isEditableCell(current, engine.cellPos)) {
    return "the cursor is not on an editable cell of the field";
  }
  for (int n = 1; n <= engine.fieldCount; ++n) {
    const forms::FieldDef& field = engine.fields[static_cast<std::size_t>(n)];
    const std::string& text = engine.fieldText[static_cast<std::size_t>(n)];
    if (static_cast<int>(text.size()) != field.width) {
      return "field " + std::to_string(n) + " lost its width: '" + text + "'";
    }
    for (int cell = 1; cell <= field.width; ++cell) {
      if (!forms::isEditableCell(field, cell) &&
          text[static_cast<std::size_t>(cell - 1)] !=
              field.picture[static_cast<std::size_t>(cell - 1)]) {
        return "field " + std::to_string(n) + " lost a literal: '" + text + "'";
      }
    }
    if (shownText(screen, field) != text) {
      return "field " + std::to_string(n) + " shows '" + shownText(screen, field) + "' for '" +
             text + "'";
    }
  }
  return "";
}

// The first broken invariant of the sample form, or an empty text. Row 25, the
// message line, is free.
inline std::string brokenFormInvariant(const forms::form_harness::FormHarness& harness) {
  const std::string broken = brokenFieldInvariant(harness.engine, harness.host.screen);
  if (!broken.empty()) {
    return broken;
  }
  for (int row = 1; row < 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (harness.host.screen.cell(row, column).character != patternAt(row, column) &&
          !inAField(harness.engine, row, column)) {
        return "row " + std::to_string(row) + " column " + std::to_string(column) + " changed";
      }
    }
  }
  return "";
}

}  // namespace form_invariants
