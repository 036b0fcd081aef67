/*
 * Checks typed characters and whole field texts for the form engine. checkTypedChar picks a rule
 * by field type and falls back to the field's picture; it returns the character to store or a
 * refusal message. fieldTextProblem tests numeric fields against their bounds and date fields for
 * month, day and range. checkKey and checkField apply these rules to the engine's current field
 * and pass refusals to showFieldMessage. That function sets messageShown, which the editor reads
 * to keep the user in the field.
 */
#include "forms/field_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "common/text_rules.h"
#include "forms/form_engine.h"
#include "platform/screen_routines.h"

namespace forms {

namespace {

constexpr std::string_view MAXIMUM_MESSAGE = " The maximum value allowed in this field is ";
constexpr std::string_view MINIMUM_MESSAGE = " The minimum value allowed in this field is ";
constexpr std::string_view DATE_RANGE_MESSAGE = "The date should be between ";
constexpr std::string_view NO_DATE = "  /  /  ";

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

TypedCharCheck numericRule(const FieldDef& field, std::string_view text, int cellPos, char c) {
  if (isDigit(c)) {
    return c;
  }
  if (c == '+' || c == '-' || c == ' ') {
    // A '#' cell in a character field takes a sign or blank anywhere. An 'N' field takes one only
    // while every cell left of the cursor is blank, so a sign can lead a number but not follow a
    // digit.
    const std::string_view left = text.substr(0, static_cast<std::size_t>(cellPos - 1));
    if (field.fieldType == 'C' ||
        std::all_of(left.begin(), left.end(), [](char cell) { return cell == ' '; })) {
      return c;
    }
  }
  return ONLY_NUMERIC_MESSAGE;
}

TypedCharCheck digitRule(char c) {
  return isDigit(c) ? TypedCharCheck{c} : TypedCharCheck{ONLY_NUMERIC_MESSAGE};
}

TypedCharCheck digitOrBlankRule(char c) {
  return isDigit(c) || c == ' ' ? TypedCharCheck{c} : TypedCharCheck{ONLY_NUMERIC_OR_BLANK_MESSAGE};
}

// Accepts the two letters in either case, stored as capitals.
TypedCharCheck letterPairRule(char c, char first, char second, std::string_view message) {
  // Subtracting 32 turns an ASCII lowercase letter into its capital.
  const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  return upper == first || upper == second ? TypedCharCheck{upper} : TypedCharCheck{message};
}

TypedCharCheck pictureRule(const FieldDef& field, std::string_view text, int cellPos, char c) {
  // U and L force the case, '#' applies the numeric rule, 8 takes digits only and 9 takes digits
  // or blanks. Any other picture character stores the key unchanged.
  switch (field.picture[static_cast<std::size_t>(cellPos - 1)]) {
    case 'U':
      return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    case 'L':
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    case '#':
      return numericRule(field, text, cellPos, c);
    case '8':
      return digitRule(c);
    case '9':
      return digitOrBlankRule(c);
    default:  // "X"
      return c;
  }
}

// Cells first..first+count-1 of a text, blanks standing in for cells it lacks.
std::string cells(std::string_view text, int first, int count) {
  std::string part;
  for (int cell = first; cell < first + count; ++cell) {
    const auto i = static_cast<std::size_t>(cell - 1);
    // Cells past the text's end read as blanks: cells("12/3", 4, 2) gives "3 ".
    part += i < text.size() ? text[i] : ' ';
  }
  return part;
}

// A YYMMDD bound written as MM/DD/YY.
std::string dateBoundText(float bound) {
  char digits[32];
  // The bound is rounded and its sign dropped, then zero-padded to six digits. Only the last six
  // digits are kept if it is longer. 50101 gives "050101", written "01/01/05".
  std::snprintf(digits, sizeof digits, "%06ld", std::abs(common::roundHalfEven(bound)));
  const std::string yymmdd = std::string(digits).substr(std::string_view(digits).size() - 6);
  return yymmdd.substr(2, 2) + "/" + yymmdd.substr(4, 2) + "/" + yymmdd.substr(0, 2);
}

std::optional<std::string> dateProblem(const FieldDef& field, std::string_view text) {
  // The untouched date layout counts as no date and always passes.
  if (text == NO_DATE) {
    return std::nullopt;
  }
  // The MM/DD/YY text is rearranged into YYMMDD, the form the bounds use, so "12/31/99" becomes
  // 991231.
  const double date =
      common::textToNumber(cells(text, 7, 2) + cells(text, 1, 2) + cells(text, 4, 2));
  const std::string month = cells(text, 1, 2);
  // Both month cells must be digits, so " 1" is refused even though it reads as 1.
  const bool twelveMonths = isDigit(month[0]) && isDigit(month[1]) &&
                            common::textToNumber(month) >= 1 && common::textToNumber(month) <= 12;
  if (!twelveMonths) {
    return std::string(INVALID_MONTH_MESSAGE);
  }
  const std::string day = cells(text, 4, 2);
  const double dayNumber = common::textToNumber(day);
  // A blank in either day cell is refused, as is a day of 0 or 32 and over.
  if (day.find(' ') != std::string::npos || dayNumber <= 0 || dayNumber >= 32) {
    return std::string(INVALID_DAY_MESSAGE);
  }
  // Bounds of zero and zero mean no range is set.
  if (field.minValue == 0 && field.maxValue == 0) {
    return std::nullopt;
  }
  // Bounds the wrong way round reject no date.
  if (field.maxValue >= field.minValue && (date < field.minValue || date > field.maxValue)) {
    return std::string(DATE_RANGE_MESSAGE) + dateBoundText(field.minValue) + " and " +
           dateBoundText(field.maxValue);
  }
  return std::nullopt;
}

}  // namespace

TypedCharCheck checkTypedChar(const FieldDef& field, std::string_view text, int cellPos,
                              char typed) {
  switch (field.fieldType) {
    case 'N':
      return numericRule(field, text, cellPos, typed);
    case 'D':
      return digitOrBlankRule(typed);
    case 'M':
      return letterPairRule(typed, 'M', 'F', ONLY_MALE_FEMALE_MESSAGE);
    case 'Y':
      return letterPairRule(typed, 'Y', 'N', ONLY_YES_NO_MESSAGE);
    default:
      return pictureRule(field, text, cellPos, typed);
  }
}

std::optional<std::string> fieldTextProblem(const FieldDef& field, std::string_view text) {
  if (field.fieldType == 'D') {
    return dateProblem(field, text);
  }
  if (field.fieldType != 'N') {
    return std::nullopt;
  }
  // Compared in single precision, as the bounds are held, so that a bound such as
  // 0.1 accepts the text 0.1.
  const auto value = static_cast<float>(common::textToNumber(text));
  // The maximum is tested first, so a value failing both tests gets only the maximum message.
  if (value > field.maxValue) {
    return std::string(MAXIMUM_MESSAGE) + boundText(field.maxValue);
  }
  if (value < field.minValue) {
    return std::string(MINIMUM_MESSAGE) + boundText(field.minValue);
  }
  return std::nullopt;
}

std::string boundText(float bound) {
  // Whole values below 1e9 in size are written as integers by signedNumberText. Others get seven
  // significant digits with a leading blank, so 2.5 becomes " 2.5".
  if (bound == std::floor(bound) && std::abs(bound) < 1e9f) {
    return common::signedNumberText(static_cast<long>(bound));
  }
  std::ostringstream number;
  number.precision(7);
  number << bound;
  return (bound < 0 ? "" : " ") + number.str();
}

std::optional<char> checkKey(FormEngine& engine, char typed) {
  const auto n = static_cast<std::size_t>(engine.currentField);
  const TypedCharCheck check =
      checkTypedChar(engine.fields[n], engine.fieldText[n], engine.cellPos, typed);
  if (const char* accepted = std::get_if<char>(&check)) {
    return *accepted;
  }
  // A refused key is not stored; the message stays up until the next key clears it.
  showFieldMessage(engine, std::get<std::string_view>(check));
  return std::nullopt;
}

void checkField(FormEngine& engine) {
  const auto n = static_cast<std::size_t>(engine.currentField);
  if (const auto problem = fieldTextProblem(engine.fields[n], engine.fieldText[n])) {
    showFieldMessage(engine, *problem);
  }
}

void showFieldMessage(FormEngine& engine, std::string_view message) {
  platform::TextScreen& screen = engine.platform.screen;
  engine.messageShown = true;
  engine.platform.sound.tone(500, 1);
  // The message is centred on one more than the column count and starts at column 1 at the least.
  // When that count less the length is 35, 17.5 rounds half-even to 18.
  const long column =
      std::max(1L, common::roundHalfEven(
                       (platform::SCREEN_COLUMNS + 1 - static_cast<double>(message.size())) / 2));
  screen.moveCursor(platform::MESSAGE_ROW, static_cast<int>(column));
  screen.showCursor(false);
  screen.setColours(0, 7);
  // The cut to columns+1-column characters keeps the message from running past the last screen
  // column.
  screen.writeText(
      message.substr(0, static_cast<std::size_t>(platform::SCREEN_COLUMNS + 1 - column)));
  // The cursor goes back to the field only when currentField names a real field.
  if (engine.currentField >= 1 && engine.currentField <= engine.fieldCount) {
    screen.moveCursor(engine.fields[static_cast<std::size_t>(engine.currentField)].row,
                      engine.cursorColumn);
    screen.showCursor(true);
  }
  // Keys typed ahead are thrown away, so none of them acts on the refused text before the user has
  // seen the message.
  engine.platform.keyboard.discardWaiting();
}

}  // namespace forms
