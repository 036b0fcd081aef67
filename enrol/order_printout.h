#pragma once

#include <string>
#include <string_view>

#include "enrol/order_record.h"
#include "platform/platform.h"

namespace enrol {

// The registration form as it goes to the printer: lines ending in LF, the print
// column reached with blanks, one form feed at the end of the copy.

inline constexpr int PRINT_INDENT_COLUMN = 10;
inline constexpr int PRINT_WIDTH = 80;
inline constexpr std::string_view NO_PAYMENT_TEXT = "not chosen";

// One line with the text starting at column 10.
void printIndented(std::string& page, std::string_view text);
// One line with the text starting at column INT((80 - length) / 2), at least 1.
void printCentred(std::string& page, std::string_view text);

// One whole copy of the registration form for the order.
std::string orderFormText(const OrderRecord& order);

// Hands one copy to the printer at once. False when it could not be printed.
bool printOrderForm(platform::Printer& printer, const OrderRecord& order);

}  // namespace enrol
