#pragma once

#include <array>
#include <string>
#include <string_view>

#include "enrol/products.h"

namespace enrol {

// The order form's fields, numbered as the form engine numbers them.
inline constexpr int ORDER_FIELD_COUNT = 19;
namespace order_field {
inline constexpr int NAME = 1;
inline constexpr int ADDRESS = 2;
inline constexpr int CITY = 3;
inline constexpr int STATE = 4;
inline constexpr int ZIP = 5;
inline constexpr int COUNTRY = 6;
inline constexpr int DISK_525 = 7;
inline constexpr int DISK_35 = 8;
inline constexpr int PAY_CHECK = 9;
inline constexpr int PAY_VISA = 10;
inline constexpr int PAY_MASTERCARD = 11;
inline constexpr int CARD_NUMBER = 12;
inline constexpr int EXPIRATION = 13;
inline constexpr int FIRST_PRODUCT = 14;  // products 1..6 are fields 14..19
}  // namespace order_field

// What the program keeps between the form and the printout, for the whole run.
struct OrderRecord {
  // Index 0 is unused so that field n is fieldText[n], as in the form engine.
  std::array<std::string, ORDER_FIELD_COUNT + 1> fieldText;

  std::array<bool, PRODUCT_COUNT> ticked{};
  std::array<float, PRODUCT_COUNT> linePrice{};
  float feeTotal = 0;
  int productCount = 0;

  std::string mediumText;
  // Empty while no payment box is ticked.
  std::string paymentText;
  // True when the payment is by card: the card checks and the card line depend on it.
  bool cardFlag = false;

  // The last answer of readYesNo.
  bool yes = false;
  bool no = false;
};

// A box counts as ticked when it holds any character other than a blank.
bool isTicked(std::string_view boxText);

// The values of a fresh form: all empty but the country and the card layout.
void loadOrderDefaults(OrderRecord& order);

}  // namespace enrol
