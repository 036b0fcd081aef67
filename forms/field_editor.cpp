#include "forms/field_editor.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "forms/field_checks.h"
#include "forms/form_engine.h"
#include "platform/key.h"
#include "platform/screen_routines.h"

namespace forms {

namespace {

constexpr std::string_view MESSAGE_BLANKS =
    "                                                                               ";

const FieldDef& currentDef(const FormEngine& engine) {
  return engine.fields[static_cast<std::size_t>(engine.currentField)];
}

std::string& currentText(FormEngine& engine) {
  return engine.fieldText[static_cast<std::size_t>(engine.currentField)];
}

bool isNumeric(const FormEngine& engine) {
  return currentDef(engine).fieldType == 'N';
}

void placeCursor(FormEngine& engine) {
  const FieldDef& field = currentDef(engine);
  engine.cursorColumn = field.column + engine.cellPos - 1;
  engine.platform.screen.moveCursor(field.row, engine.cursorColumn);
  engine.platform.screen.showCursor(true);
}

// The run of editable cells from a cell up to the next literal or the field's end.
int runEnd(const FieldDef& field, int cell) {
  while (cell < field.width && isEditableCell(field, cell + 1)) {
    ++cell;
  }
  return cell;
}

void startFieldEdit(FormEngine& engine) {
  if (engine.currentField < 1 || engine.currentField > engine.fieldCount) {
    throw std::logic_error("a form hook chose field " + std::to_string(engine.currentField) +
                           ", which the form does not have");
  }
  const FieldDef& field = currentDef(engine);
  // A hook may have written the text; the editor works on exactly width cells.
  currentText(engine).resize(static_cast<std::size_t>(field.width), ' ');
  // Both start cells are editable: a loaded table has an editable first cell, and a
  // number no literal but its point (requireUsableField).
  if (isNumeric(engine)) {
    engine.freshNumber = true;
    engine.overtypeNumber = false;
    engine.decimalCell = decimalCellOf(field);
    engine.cellPos = engine.decimalCell - 1;
  } else {
    engine.cellPos = 1;
  }
  placeCursor(engine);
  engine.previousField = engine.currentField;
}

// The message goes with the next key. The cursor goes back to its cell so that a
// key which does nothing leaves it where the user can see it.
void clearFieldMessage(FormEngine& engine) {
  platform::TextScreen& screen = engine.platform.screen;
  engine.messageShown = false;
  screen.setColours(7, 0);
  screen.moveCursor(platform::MESSAGE_ROW, 1);
  screen.writeText(MESSAGE_BLANKS);
  placeCursor(engine);
}

// Each movement below returns true when the edit of the field has ended.

bool previousField(FormEngine& engine) {
  checkField(engine);
  if (engine.messageShown) {
    return false;
  }
  engine.currentField = engine.currentField == 1 ? engine.fieldCount : engine.currentField - 1;
  return true;
}

bool nextField(FormEngine& engine) {
  checkField(engine);
  if (engine.messageShown) {
    return false;
  }
  const bool last = engine.currentField == engine.fieldCount;
  if (last && engine.exitKeys.find('\x7f') != std::string::npos) {
    engine.formDone = true;
  }
  engine.currentField = last ? 1 : engine.currentField + 1;
  return true;
}

bool cursorRight(FormEngine& engine) {
  const FieldDef& field = currentDef(engine);
  if (isNumeric(engine) && !engine.overtypeNumber) {
    if (currentText(engine).front() == ' ') {
      // The integer part still has room: the cursor stays on its last cell.
      engine.cellPos = engine.decimalCell - 1;
      placeCursor(engine);
      return false;
    }
    engine.overtypeNumber = true;
  }
  do {
    if (engine.cellPos >= field.width) {
      return nextField(engine);
    }
    ++engine.cellPos;
  } while (!isEditableCell(field, engine.cellPos));
  placeCursor(engine);
  return false;
}

bool cursorLeft(FormEngine& engine) {
  const FieldDef& field = currentDef(engine);
  if (engine.cursorColumn == field.column) {
    return previousField(engine);
  }
  if (isNumeric(engine)) {
    const char under = currentText(engine)[static_cast<std::size_t>(engine.cellPos - 1)];
    if (under == ' ' || under == '+' || under == '-') {
      return false;
    }
  }
  do {
    --engine.cellPos;
  } while (!isEditableCell(field, engine.cellPos));
  placeCursor(engine);
  return false;
}

void firstEditableCell(FormEngine& engine) {
  engine.cellPos = 1;  // the first cell is always editable
  placeCursor(engine);
}

void lastEditableCell(FormEngine& engine) {
  const FieldDef& field = currentDef(engine);
  engine.cellPos = field.width;
  while (!isEditableCell(field, engine.cellPos)) {
    --engine.cellPos;
  }
  placeCursor(engine);
}

// Pre: the text holds exactly width cells and the cursor stands on an editable one.
void insertCell(FormEngine& engine) {
  const FieldDef& field = currentDef(engine);
  std::string& text = currentText(engine);
  const auto at = static_cast<std::size_t>(engine.cellPos - 1);
  if (isNumeric(engine) && engine.cellPos < engine.decimalCell) {
    // The integer part moves left: its first character is lost.
    text.erase(0, 1);
    text.insert(at, 1, '0');
  } else {
    text.insert(at, 1, isNumeric(engine) ? '0' : ' ');
    text.erase(static_cast<std::size_t>(runEnd(field, engine.cellPos)), 1);
  }
}

void deleteCell(FormEngine& engine) {
  const FieldDef& field = currentDef(engine);
  std::string& text = currentText(engine);
  const auto at = static_cast<std::size_t>(engine.cellPos - 1);
  if (isNumeric(engine) && engine.cellPos < engine.decimalCell) {
    // The integer part moves right: a blank comes in at its first cell.
    text.erase(at, 1);
    text.insert(0, 1, ' ');
  } else {
    text.insert(static_cast<std::size_t>(runEnd(field, engine.cellPos)), 1,
                isNumeric(engine) ? '0' : ' ');
    text.erase(at, 1);
  }
}

// One cell back and then right again: outside calculator entry that is the same
// cell; in calculator entry the cursor goes back to the last integer cell.
bool afterInsertOrDelete(FormEngine& engine) {
  --engine.cellPos;
  showField(engine, engine.currentField);
  return cursorRight(engine);
}

void storeTyped(FormEngine& engine, char typed) {
  std::string& text = currentText(engine);
  const auto at = static_cast<std::size_t>(engine.cellPos - 1);
  if (isNumeric(engine) && engine.freshNumber) {
    // The old number is gone: the digit stands in the last integer cell.
    const std::string entry = std::string(at, ' ') + typed + "." + std::string(text.size(), '0');
    text = entry.substr(0, text.size());
    engine.freshNumber = false;
  } else if (isNumeric(engine) && !engine.overtypeNumber && text.front() == ' ') {
    // Calculator entry: the integer part shifts left and the digit comes in.
    text.erase(0, 1);
    text.insert(at, 1, typed);
  } else {
    if (isNumeric(engine)) {
      engine.overtypeNumber = true;
    }
    text[at] = typed;
  }
}

bool isSpecialKey(platform::Key key) {
  return key.extended() || key.character == platform::keys::BACKSPACE ||
         key.character == platform::keys::ENTER || key.character == platform::keys::ESC;
}

bool actOnSpecialKey(FormEngine& engine, std::uint8_t key) {
  switch (key) {
    case platform::keys::SCAN_RIGHT:
      return cursorRight(engine);
    case platform::keys::SCAN_LEFT:
    case platform::keys::BACKSPACE:
      return cursorLeft(engine);
    case platform::keys::SCAN_UP:
      return previousField(engine);
    case platform::keys::SCAN_DOWN:
    case platform::keys::ENTER:
      return nextField(engine);
    case platform::keys::SCAN_HOME:
      firstEditableCell(engine);
      return false;
    case platform::keys::SCAN_END:
      lastEditableCell(engine);
      return false;
    case platform::keys::SCAN_INS:
      insertCell(engine);
      return afterInsertOrDelete(engine);
    case platform::keys::SCAN_DEL:
      deleteCell(engine);
      return afterInsertOrDelete(engine);
    default:  // function keys, Esc and the rest do nothing unless they are exit keys
      return false;
  }
}

// Returns nothing for a key that is ignored (the next key is read at once), else
// whether the edit of the field has ended.
std::optional<bool> actOnKey(FormEngine& engine, platform::Key key) {
  if (isSpecialKey(key)) {
    const std::uint8_t last = key.lastCharacter();
    if (isNumeric(engine)) {
      if (last == platform::keys::SCAN_HOME || last == platform::keys::SCAN_END) {
        return std::nullopt;
      }
      if (last == platform::keys::SCAN_INS || last == platform::keys::SCAN_LEFT ||
          last == platform::keys::SCAN_RIGHT || last == platform::keys::BACKSPACE) {
        engine.freshNumber = false;
        engine.overtypeNumber = true;
      }
    }
    if (engine.exitKeys.find(static_cast<char>(last)) != std::string::npos) {
      engine.formDone = true;
      return true;
    }
    return actOnSpecialKey(engine, last);
  }
  if (key.character == '.' && isNumeric(engine)) {
    engine.freshNumber = false;
    engine.overtypeNumber = true;
    return cursorRight(engine);
  }
  if (key.character < 32 || key.character > 126) {
    return std::nullopt;
  }
  const std::optional<char> accepted = checkKey(engine, static_cast<char>(key.character));
  if (!accepted) {
    return std::nullopt;  // the message stays until the next key
  }
  storeTyped(engine, *accepted);
  showField(engine, engine.currentField);
  return cursorRight(engine);
}

}  // namespace

void editCurrentField(FormEngine& engine) {
  startFieldEdit(engine);
  for (;;) {
    const platform::Key key = engine.platform.keyboard.read();
    if (engine.messageShown) {
      clearFieldMessage(engine);
    }
    const std::optional<bool> ended = actOnKey(engine, key);
    if (!ended) {
      continue;
    }
    if (*ended) {
      return;
    }
    if (engine.messageShown) {
      startFieldEdit(engine);  // a field check failed: the edit begins afresh
    }
  }
}

}  // namespace forms
