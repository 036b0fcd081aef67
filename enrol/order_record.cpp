/*
 * Decides whether a box counts as ticked, and resets an order's field texts to a fresh form's
 * values.
 */
#include "enrol/order_record.h"

namespace enrol {

bool isTicked(std::string_view boxText) {
  // An empty box compares below a blank, so it counts as unticked.
  return boxText > std::string_view(" ");
}

void loadOrderDefaults(OrderRecord& order) {
  for (std::string& text : order.fieldText) {
    text.clear();
  }
  order.fieldText[order_field::COUNTRY] = "USA";
  order.fieldText[order_field::CARD_NUMBER] = "    -    -    -";
  order.fieldText[order_field::EXPIRATION] = "  /";
}

}  // namespace enrol
