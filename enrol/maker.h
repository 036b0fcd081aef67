#pragma once

#include <string_view>

namespace enrol {

// Where registrations go: shown under "Send Your Registration Form To:" and printed
// at the head and foot of the registration form.

inline constexpr std::string_view MAKER_NAME = "Corvane Software";
inline constexpr std::string_view MAKER_STREET = "1207 Harrow Lane";
inline constexpr std::string_view MAKER_PO_BOX = "P.O. Box 4471";
inline constexpr std::string_view MAKER_CITY_LINE = "Maple Falls, OR 97399";
inline constexpr std::string_view MAKER_TELEPHONE = "Telephone (503) 555-0142";
inline constexpr std::string_view MAKER_ORDER_LINE = "Toll-free orders: 1-800-555-0199";

// The screen has three rows for the address under the maker's name.
inline constexpr std::string_view MAKER_SCREEN_LINE_1 = "1207 Harrow Lane, P.O. Box 4471";
inline constexpr std::string_view MAKER_SCREEN_LINE_2 = MAKER_CITY_LINE;
inline constexpr std::string_view MAKER_SCREEN_LINE_3 = MAKER_TELEPHONE;

}  // namespace enrol
