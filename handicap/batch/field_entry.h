#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "forms/field_table.h"

namespace handicap {

// Why a field does not take a value: the form's own words where the form has them.
struct FieldRefusal {
  std::string message;
  bool operator==(const FieldRefusal&) const = default;
};

// The text a field holds once the value is typed in as the form shows it, or why the
// form would refuse it.
using FieldEntry = std::variant<std::string, FieldRefusal>;

// Types a value into a field as a user would, each character through the form's own
// character check at its cell, then checks the whole text as the form does when the
// field is left. A value is written as the form shows it, literal cells included
// ("48:2", "01/15/90"); a number stands right-aligned, as calculator entry leaves it
// in a picture without a point. Cells after a shorter value hold blanks. Refused: a
// value longer than the field, a character outside 32 to 126, a literal cell holding
// anything but its literal, and whatever the form's checks refuse.
FieldEntry enterFieldValue(const forms::FieldDef& field, std::string_view value);

// A message of the form as one line of text: without the blanks that centre it on the
// message line, one blank between words.
std::string formMessageText(std::string_view message);

}  // namespace handicap
