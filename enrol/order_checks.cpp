/*
 * Checks a field of the order form as the user leaves it and, on a rejection, gives the message,
 * the continue text and the field where editing goes on. Only the 3.5 disk box, the MasterCard
 * box, the card number and the expiration are checked. Leaving the MasterCard box records whether
 * a card pays, and the card number and expiration are checked only while that flag is set.
 */
#include "enrol/order_checks.h"

#include "common/text_rules.h"

namespace enrol {

namespace {

using namespace order_field;

constexpr std::string_view STRIKE_ANY_KEY = "Strike Any Key To Continue.";

// The field number indexes the texts directly.
bool ticked(const std::vector<std::string>& fieldText, int field) {
  return isTicked(fieldText[static_cast<std::size_t>(field)]);
}

bool validCardNumber(std::string_view number) {
  // Leading blanks are skipped; an all-blank number fails, and only the first digit, 4 or 5, is
  // checked.
  const auto first = number.find_first_not_of(' ');
  return first != std::string_view::npos && (number[first] == '4' || number[first] == '5');
}

// Month from the first two characters, year from the last two; blanks read as 0.
bool validExpiration(std::string_view expiration) {
  // A text shorter than two characters reads its year from the whole text; "1294" gives month 12
  // and year 94 and passes, "1390" fails on month 13.
  const std::size_t yearStart = expiration.size() < 2 ? 0 : expiration.size() - 2;
  const double month = common::textToNumber(expiration.substr(0, 2));
  const double year = common::textToNumber(expiration.substr(yearStart));
  return month >= 1 && month <= 12 && year >= 91;
}

}  // namespace

std::optional<OrderFieldRejection> checkOrderFieldLeft(OrderRecord& order,
                                                       const std::vector<std::string>& fieldText,
                                                       int field) {
  switch (field) {
    case DISK_35:
      // Both disk boxes ticked sends editing back to the 5.25 box.
      if (ticked(fieldText, DISK_525) && ticked(fieldText, DISK_35)) {
        return OrderFieldRejection{"Check only One Disk Type.", STRIKE_ANY_KEY, DISK_525};
      }
      break;
    case PAY_MASTERCARD: {
      // Each ticked box adds 1, so two or three boxes are rejected.
      const int boxes = ticked(fieldText, PAY_CHECK) + ticked(fieldText, PAY_VISA) +
                        ticked(fieldText, PAY_MASTERCARD);
      if (boxes > 1) {
        return OrderFieldRejection{"Check Only One Payment Type.", STRIKE_ANY_KEY, PAY_CHECK};
      }
      // The flag changes only when the MasterCard box is left with one payment type at most.
      order.cardFlag = ticked(fieldText, PAY_VISA) || ticked(fieldText, PAY_MASTERCARD);
      break;
    }
    case CARD_NUMBER:
      // A card check that fails sends editing back to the VISA box.
      if (order.cardFlag && !validCardNumber(fieldText[CARD_NUMBER])) {
        return OrderFieldRejection{"Not a Valid VISA/MC Number", "Strike Any Key to Continue",
                                   PAY_VISA};
      }
      break;
    case EXPIRATION:
      if (order.cardFlag && !validExpiration(fieldText[EXPIRATION])) {
        return OrderFieldRejection{"Invalid Expiration Date", "Press Any Key to Continue",
                                   PAY_VISA};
      }
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace enrol
