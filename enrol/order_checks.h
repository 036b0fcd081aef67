#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enrol/order_record.h"

namespace enrol {

// The order form's own checks, made when the user leaves a field.

struct OrderFieldRejection {
  std::string_view message;
  std::string_view continueText;
  int nextField;  // where editing goes on
};

// Checks field `field` just left, given the form's field texts (1-based). Leaving
// the MasterCard box with one payment type at most sets the order's card flag, which
// the card number and expiration checks then use.
std::optional<OrderFieldRejection> checkOrderFieldLeft(OrderRecord& order,
                                                       const std::vector<std::string>& fieldText,
                                                       int field);

}  // namespace enrol
