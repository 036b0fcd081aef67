/*
 * Types a value into one form field cell by cell through the form's own checks, and turns form
 * messages into single-line text.
 */
#include "handicap/batch/field_entry.h"

#include "forms/field_checks.h"

namespace handicap {

namespace {

constexpr char FIRST_PRINTABLE = 32;
constexpr char LAST_PRINTABLE = 126;

FieldRefusal refusal(std::string_view formMessage) {
  return {formMessageText(formMessage)};
}

}  // namespace

FieldEntry enterFieldValue(const forms::FieldDef& field, std::string_view value) {
  const auto width = static_cast<std::size_t>(field.width);
  if (value.size() > width) {
    return FieldRefusal{"No more than " + std::to_string(width) + " characters fit in this field"};
  }
  const bool number = field.fieldType == 'N';
  std::string text(value);
  if (number) {
    text.insert(0, width - value.size(), ' ');
  } else {
    text.resize(width, ' ');
  }
  // typedFrom and typedTo bound the cells that hold typed characters; "42" in a 5-wide number
  // field becomes "   42", with typed indices 3 and 4.
  const std::size_t typedFrom = number ? width - value.size() : 0;
  const std::size_t typedTo = typedFrom + value.size();
  for (std::size_t i = 0; i < width; ++i) {
    const int cell = static_cast<int>(i) + 1;
    char& c = text[i];
    if (!forms::isEditableCell(field, cell)) {
      // The cursor skips a literal cell; the layout below fills those left blank.
      if (i >= typedFrom && i < typedTo && c != field.picture[i]) {
        return FieldRefusal{"Character " + std::to_string(cell) + " of this field must be '" +
                            field.picture[i] + "'"};
      }
      continue;
    }
    if (c < FIRST_PRINTABLE || c > LAST_PRINTABLE) {
      return FieldRefusal{"Only characters 32 to 126 of ASCII can be typed into the form"};
    }
    // The check sees the text so far and may return a changed character, which replaces c before
    // the next cell.
    const forms::TypedCharCheck check = forms::checkTypedChar(field, text, cell, c);
    if (const auto* message = std::get_if<std::string_view>(&check)) {
      return refusal(*message);
    }
    c = std::get<char>(check);
  }
  // Layout fills in the literal cells, and then the whole text is checked as it is when the field
  // is left.
  text = forms::laidOutText(field, text);
  if (const auto problem = forms::fieldTextProblem(field, text)) {
    return refusal(*problem);
  }
  return text;
}

// Each run of blanks becomes one blank, and blanks at either end are dropped: "  Bad   date  "
// gives "Bad date".
std::string formMessageText(std::string_view message) {
  std::string text;
  bool blank = false;
  for (const char c : message) {
    if (c == ' ') {
      blank = !text.empty();
      continue;
    }
    if (blank) {
      text += ' ';
      blank = false;
    }
    text += c;
  }
  return text;
}

}  // namespace handicap
