/*
 * Turns the rows of a form's field table into FieldDef records and lays field texts out the way
 * they are shown. splitRow cuts a row into raw values, and numberValue, wholeValue and textValue
 * check each value's kind. parseFieldRow builds a FieldDef from those values, and
 * requireUsableField checks it against the screen and the editor's limits. loadFieldTable runs
 * both steps over every row before it moves any result into the engine's fields, starting at index
 * 1. laidOutText cuts or pads a text to the width and fills in literal cells; for numeric fields
 * it hands over to laidOutNumber, which right-aligns the integer part before the picture's point.
 */
#include "forms/field_table.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "common/text_rules.h"
#include "forms/form_engine.h"
#include "platform/text_screen.h"

namespace forms {

namespace {

// quoted marks a value written in double quotes, so numberValue can refuse it and textValue can
// demand it.
struct RowValue {
  std::string text;
  bool quoted = false;
};

std::string_view::size_type skipBlanks(std::string_view row, std::string_view::size_type i) {
  while (i < row.size() && row[i] == ' ') {
    ++i;
  }
  return i;
}

// A quoted value runs to the next quote, so it may hold commas but never a quote, and only blanks
// may follow it before the comma. A bare value keeps leading blanks skipped but trailing ones
// kept. A trailing comma adds one more empty value: "1,2," gives "1", "2" and "", and an empty row
// gives one empty value.
std::vector<RowValue> splitRow(std::string_view row) {
  std::vector<RowValue> values;
  std::string_view::size_type i = 0;
  for (;;) {
    i = skipBlanks(row, i);
    RowValue value;
    if (i < row.size() && row[i] == '"') {
      const auto close = row.find('"', i + 1);
      if (close == std::string_view::npos) {
        throw std::invalid_argument("unclosed text in field row: " + std::string(row));
      }
      value = {std::string(row.substr(i + 1, close - i - 1)), true};
      i = skipBlanks(row, close + 1);
      if (i < row.size() && row[i] != ',') {
        throw std::invalid_argument("text not followed by a comma in field row: " +
                                    std::string(row));
      }
    } else {
      // With no further comma, find gives npos; clamping it to the row's size lets the last value
      // run to the end.
      const auto comma = std::min(row.find(',', i), row.size());
      value.text = std::string(row.substr(i, comma - i));
      i = comma;
    }
    values.push_back(std::move(value));
    if (i >= row.size()) {
      return values;
    }
    ++i;  // the comma
  }
}

// Only blanks, signs, points and digits pass, so "1e3" is refused, but their order is not checked;
// the conversion is left to common::textToNumber.
double numberValue(const RowValue& value) {
  const bool numeric = std::all_of(value.text.begin(), value.text.end(), [](char c) {
    return c == ' ' || c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9');
  });
  if (value.quoted || !numeric) {
    throw std::invalid_argument("not a number in field row: " + value.text);
  }
  return common::textToNumber(value.text);
}

int wholeValue(const RowValue& value) {
  const double number = numberValue(value);
  // Fractions such as 2.5 are refused rather than truncated, and the bound keeps the cast to int
  // in range.
  if (number != std::floor(number) || std::abs(number) > 1e6) {
    throw std::invalid_argument("not a whole number in field row: " + value.text);
  }
  return static_cast<int>(number);
}

const std::string& textValue(const RowValue& value) {
  if (!value.quoted) {
    throw std::invalid_argument("text without quotes in field row: " + value.text);
  }
  return value.text;
}

// With width 7, picture "####.##" and text "12.5": point is 4, decimals 2 and integerWidth 4. The
// integer part "    12" is trimmed to "  12" and joined to "." and "5" and "00", and the resize to
// 7 gives "  12.50".
std::string laidOutNumber(const FieldDef& field, std::string_view text) {
  const auto width = static_cast<std::size_t>(std::max(field.width, 0));
  auto point = field.picture.find('.');
  // A point at or past the width, or no point at all, leaves decimals at 0 and the whole width for
  // the integer part.
  if (point >= width) {
    point = std::string::npos;
  }
  const std::size_t decimals = point == std::string::npos ? 0 : width - (point + 1);
  const std::size_t integerWidth = point == std::string::npos ? width : point;

  if (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  std::string shown;
  // Zero puts its "0" in the last integer cell: width 7 with the point at 4 gives "   0.00".
  if (common::textToNumber(text) == 0) {
    shown = std::string(integerWidth > 0 ? integerWidth - 1 : 0, ' ') + "0." +
            std::string(decimals, '0');
  } else {
    const auto textPoint = text.find('.');
    // 1-based position of the point; a text without one is taken up to the width.
    const std::size_t p = textPoint == std::string_view::npos ? width + 1 : textPoint + 1;
    std::string integerPart = std::string(integerWidth, ' ') + std::string(text.substr(0, p - 1));
    // The padding makes integerPart at least integerWidth long, so this keeps its rightmost
    // integerWidth characters: digits are right-aligned, and any beyond the width are cut from the
    // left.
    integerPart.erase(0, integerPart.size() - integerWidth);
    const std::string_view afterPoint = p < text.size() ? text.substr(p) : std::string_view{};
    shown = integerPart + "." + std::string(afterPoint) + std::string(decimals, '0');
  }
  // Cuts the extra zeros added after the decimals, or pads a short result to the width.
  shown.resize(width, ' ');
  return shown;
}

}  // namespace

// Values are taken by position. The type is read first and must be one quoted character, but which
// letter it is goes unchecked here.
FieldDef parseFieldRow(std::string_view row) {
  const std::vector<RowValue> values = splitRow(row);
  if (values.size() != 10) {
    throw std::invalid_argument("a field row needs ten values: " + std::string(row));
  }
  const std::string& type = textValue(values[3]);
  if (type.size() != 1) {
    throw std::invalid_argument("a field type is one letter: " + std::string(row));
  }
  FieldDef field;
  field.column = wholeValue(values[0]);
  field.row = wholeValue(values[1]);
  field.width = wholeValue(values[2]);
  field.fieldType = type.front();
  field.picture = textValue(values[4]);
  field.minValue = static_cast<float>(numberValue(values[5]));
  field.maxValue = static_cast<float>(numberValue(values[6]));
  field.foreColor = wholeValue(values[7]);
  field.backColor = wholeValue(values[8]);
  field.literalCount = wholeValue(values[9]);
  return field;
}

// Every other picture character is a literal cell, shown as it stands.
bool isEditablePictureChar(char picture) {
  return std::string_view("ULX#89").find(picture) != std::string_view::npos;
}

// A cell outside 1 to the picture's length is reported as not editable instead of reading out of
// range.
bool isEditableCell(const FieldDef& field, int cell) {
  return cell >= 1 && cell <= static_cast<int>(field.picture.size()) &&
         isEditablePictureChar(field.picture[static_cast<std::size_t>(cell - 1)]);
}

// Picture "###.##" gives 4; a 6-wide picture with no point gives 7.
int decimalCellOf(const FieldDef& field) {
  const auto point = field.picture.find('.');
  return point == std::string::npos ? field.width + 1 : static_cast<int>(point) + 1;
}

void requireUsableField(const FieldDef& field) {
  if (field.width < 1 || static_cast<int>(field.picture.size()) != field.width) {
    throw std::invalid_argument("the width must be the picture's length, at least 1");
  }
  // field.row must stay below SCREEN_ROWS, so the bottom row never holds a field; the last cell
  // must not pass SCREEN_COLUMNS.
  if (field.row < 1 || field.row >= platform::SCREEN_ROWS || field.column < 1 ||
      field.column + field.width - 1 > platform::SCREEN_COLUMNS) {
    throw std::invalid_argument("the field must lie on rows 1-24 within the 80 columns");
  }
  if (!isEditableCell(field, 1)) {
    throw std::invalid_argument("the first cell of the picture must be editable");
  }
  // Calculator entry shifts the whole integer part: a number has no other literal.
  const auto literals = std::count_if(field.picture.begin(), field.picture.end(),
                                      [](char picture) { return !isEditablePictureChar(picture); });
  // Since the picture's length equals the width, decimalCellOf is within the width exactly when
  // there is a point: "###.##" passes, while "##,###" and "#-#.#" fail.
  if (field.fieldType == 'N' && literals > (decimalCellOf(field) <= field.width ? 1 : 0)) {
    throw std::invalid_argument("a numeric picture has no literal but its point");
  }
}

// Text is placed cell for cell, so a literal overwrites the character at its cell instead of
// shifting it. Only C and D fields get literals, at most literalCount of them from the left; the
// guard on greater than 0 stops a count of 0 from filling every literal.
std::string laidOutText(const FieldDef& field, std::string_view text) {
  if (field.fieldType == 'N') {
    return laidOutNumber(field, text);
  }
  const auto width = static_cast<std::size_t>(std::max(field.width, 0));
  std::string shown(text.substr(0, width));
  shown.resize(width, ' ');
  if ((field.fieldType == 'C' || field.fieldType == 'D') && field.literalCount > 0) {
    int put = 0;
    for (std::size_t i = 0; i < shown.size() && i < field.picture.size(); ++i) {
      if (!isEditablePictureChar(field.picture[i])) {
        shown[i] = field.picture[i];
        if (++put == field.literalCount) {
          break;
        }
      }
    }
  }
  return shown;
}

// Errors from a row come back prefixed, such as "form 3, field 2: ...". The move relies on
// engine.fields holding maxFields + 1 entries; entries past fieldCount keep their old contents.
void loadFieldTable(FormEngine& engine, const FormDef& form) {
  const std::string formName = "form " + std::to_string(form.formNumber);
  if (form.fieldCount < 0 || form.fieldCount > engine.policy.maxFields) {
    throw std::invalid_argument(formName + ": the engine holds at most " +
                                std::to_string(engine.policy.maxFields) + " fields");
  }
  if (static_cast<std::size_t>(form.fieldCount) > form.fieldRows.size()) {
    throw std::invalid_argument(formName + ": fewer field rows than fields");
  }
  // Every row is read before any is stored, so a faulty table leaves the one in
  // place untouched.
  std::vector<FieldDef> loaded;
  for (int n = 1; n <= form.fieldCount; ++n) {
    try {
      loaded.push_back(parseFieldRow(form.fieldRows[static_cast<std::size_t>(n - 1)]));
      requireUsableField(loaded.back());
    } catch (const std::invalid_argument& problem) {
      throw std::invalid_argument(formName + ", field " + std::to_string(n) + ": " +
                                  problem.what());
    }
  }
  std::move(loaded.begin(), loaded.end(), engine.fields.begin() + 1);
}

// laidOutText builds its result before the assignment replaces the text it reads through a
// string_view.
void layoutFieldText(FormEngine& engine, int n) {
  auto& text = engine.fieldText[static_cast<std::size_t>(n)];
  text = laidOutText(engine.fields[static_cast<std::size_t>(n)], text);
}

}  // namespace forms
