#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "forms/field_table.h"

namespace forms {

struct FormEngine;

inline constexpr std::string_view ONLY_NUMERIC_MESSAGE =
    " Only numeric values can be entered here. Please re-enter. ";
inline constexpr std::string_view ONLY_NUMERIC_OR_BLANK_MESSAGE =
    " Only numeric values or blanks can be entered here. Please re-enter. ";
inline constexpr std::string_view ONLY_YES_NO_MESSAGE =
    " Only 'Y' or 'N' can be entered here. Please re-enter. ";
inline constexpr std::string_view ONLY_MALE_FEMALE_MESSAGE =
    " Only 'M' or 'F' can be entered here. Please re-enter. ";
inline constexpr std::string_view INVALID_MONTH_MESSAGE =
    "Invalid MONTH in date entered. Please re-enter.";
inline constexpr std::string_view INVALID_DAY_MESSAGE =
    "Invalid DAY in date entered.  Please re-enter.";

// What a typed character becomes in a cell: the character to store, or the
// message refusing it.
using TypedCharCheck = std::variant<char, std::string_view>;

// Tests the character typed at cell cellPos of a field holding text (cells left of
// the cursor matter to signs in numeric fields). Never changes the text.
TypedCharCheck checkTypedChar(const FieldDef& field, std::string_view text, int cellPos,
                              char typed);

// The message refusing a field's whole text, or nothing when it passes.
std::optional<std::string> fieldTextProblem(const FieldDef& field, std::string_view text);

// A bound as the messages write it: a leading blank unless negative.
std::string boundText(float bound);

// checkTypedChar on the current field at cellPos: the character to store, or
// nothing after the message has been shown.
std::optional<char> checkKey(FormEngine& engine, char typed);

// fieldTextProblem on the current field; a refusal is shown with showFieldMessage.
void checkField(FormEngine& engine);

// Sets messageShown, sounds 500 Hz for a tick, writes the message black on light
// grey centred on row 25, puts the cursor back on the current field and throws
// away the keys typed ahead.
void showFieldMessage(FormEngine& engine, std::string_view message);

}  // namespace forms
