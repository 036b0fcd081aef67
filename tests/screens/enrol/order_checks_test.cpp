/*
 * Tests checkOrderFieldLeft, the check made when the cursor leaves an order field, through a table
 * of cases. Each case starts from a blank form, overrides some field texts, sets the card flag and
 * names the field being left. The expected outcome is either no rejection or a message, a continue
 * text and the field to go to next. A separate test follows how leaving the MasterCard box sets or
 * clears the card flag.
 */
#include "enrol/order_checks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace enrol::order_field;

// Texts are indexed by the order_field constants, hence the size ORDER_FIELD_COUNT + 1; the card
// number and expiration keep their separators, as an untouched form shows them.
std::vector<std::string> blankForm() {
  std::vector<std::string> texts(enrol::ORDER_FIELD_COUNT + 1, " ");
  texts[CARD_NUMBER] = "    -    -    -    ";
  texts[EXPIRATION] = "  /  ";
  return texts;
}

struct CheckCase {
  const char* name;
  int field;
  std::vector<std::pair<int, std::string>> texts;
  // The order's flag before the check; the card number and expiration are checked only while it is
  // set.
  bool cardFlag;
  const char* message;  // nullptr: passes
  const char* continueText;
  int nextField;
};

// googletest uses this to print a case in failure messages.
void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << c.name << ": field " << c.field;
}

class OrderChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(OrderChecks, MessageContinueTextAndNextField) {
  const CheckCase& c = GetParam();
  std::vector<std::string> texts = blankForm();
  for (const auto& [field, text] : c.texts) {
    texts[static_cast<std::size_t>(field)] = text;
  }
  enrol::OrderRecord order;
  order.cardFlag = c.cardFlag;
  const auto rejection = enrol::checkOrderFieldLeft(order, texts, c.field);
  if (c.message == nullptr) {
    EXPECT_FALSE(rejection.has_value());
    return;
  }
  ASSERT_TRUE(rejection.has_value());
  EXPECT_EQ(rejection->message, c.message);
  EXPECT_EQ(rejection->continueText, c.continueText);
  EXPECT_EQ(rejection->nextField, c.nextField);
}

constexpr const char* DISK = "Check only One Disk Type.";
constexpr const char* PAYMENT = "Check Only One Payment Type.";
constexpr const char* STRIKE = "Strike Any Key To Continue.";
constexpr const char* CARD = "Not a Valid VISA/MC Number";
constexpr const char* EXPIRY = "Invalid Expiration Date";

// A box counts as ticked by any non-blank character, so '1' and '/' both count. Disk boxes are
// compared only on leaving DISK_35 and payment boxes only on leaving PAY_MASTERCARD. A card number
// starting with 4, or with 5 after leading blanks, passes; one starting with 3 or left untouched
// fails. Expiration fails for year 90, month 00 or 13 and an untouched field, while a blank tens
// digit of the month passes. The continue texts differ in wording and case between checks.
INSTANTIATE_TEST_SUITE_P(
    Fields, OrderChecks,
    ::testing::Values(
        CheckCase{"BothDisks", DISK_35, {{DISK_525, "X"}, {DISK_35, "X"}}, false, DISK, STRIKE, 7},
        CheckCase{"BothDisksAnyCharacters",
                  DISK_35,
                  {{DISK_525, "1"}, {DISK_35, "/"}},
                  false,
                  DISK,
                  STRIKE,
                  7},
        CheckCase{"OneDisk", DISK_35, {{DISK_35, "X"}}, false, nullptr, nullptr, 0},
        CheckCase{"BothDisksCheckedOnlyOnLeaving8",
                  DISK_525,
                  {{DISK_525, "X"}, {DISK_35, "X"}},
                  false,
                  nullptr,
                  nullptr,
                  0},
        CheckCase{"CheckAndVisa",
                  PAY_MASTERCARD,
                  {{PAY_CHECK, "X"}, {PAY_VISA, "X"}},
                  false,
                  PAYMENT,
                  STRIKE,
                  9},
        CheckCase{"VisaAndMasterCard",
                  PAY_MASTERCARD,
                  {{PAY_VISA, "X"}, {PAY_MASTERCARD, "X"}},
                  false,
                  PAYMENT,
                  STRIKE,
                  9},
        CheckCase{"AllThreePayments",
                  PAY_MASTERCARD,
                  {{PAY_CHECK, "X"}, {PAY_VISA, "X"}, {PAY_MASTERCARD, "X"}},
                  false,
                  PAYMENT,
                  STRIKE,
                  9},
        CheckCase{
            "UntouchedCardNumber", CARD_NUMBER, {}, true, CARD, "Strike Any Key to Continue", 10},
        CheckCase{"CardStartingWith3",
                  CARD_NUMBER,
                  {{CARD_NUMBER, "3123-4567-8901-2345"}},
                  true,
                  CARD,
                  "Strike Any Key to Continue",
                  10},
        CheckCase{"VisaNumber",
                  CARD_NUMBER,
                  {{CARD_NUMBER, "4123-4567-8901-2345"}},
                  true,
                  nullptr,
                  nullptr,
                  0},
        CheckCase{"MasterCardNumberAfterBlanks",
                  CARD_NUMBER,
                  {{CARD_NUMBER, "  51-    -    -   "}},
                  true,
                  nullptr,
                  nullptr,
                  0},
        CheckCase{"NoCardNoCardCheck", CARD_NUMBER, {}, false, nullptr, nullptr, 0},
        CheckCase{"Year90",
                  EXPIRATION,
                  {{EXPIRATION, "12/90"}},
                  true,
                  EXPIRY,
                  "Press Any Key to Continue",
                  10},
        CheckCase{"Month1Year91", EXPIRATION, {{EXPIRATION, "01/91"}}, true, nullptr, nullptr, 0},
        CheckCase{"Month13",
                  EXPIRATION,
                  {{EXPIRATION, "13/95"}},
                  true,
                  EXPIRY,
                  "Press Any Key to Continue",
                  10},
        CheckCase{"Month0",
                  EXPIRATION,
                  {{EXPIRATION, "00/95"}},
                  true,
                  EXPIRY,
                  "Press Any Key to Continue",
                  10},
        CheckCase{
            "BlankMonthDigit", EXPIRATION, {{EXPIRATION, " 9/99"}}, true, nullptr, nullptr, 0},
        CheckCase{"Untouched", EXPIRATION, {}, true, EXPIRY, "Press Any Key to Continue", 10},
        CheckCase{"NoCardNoExpirationCheck",
                  EXPIRATION,
                  {{EXPIRATION, "13/80"}},
                  false,
                  nullptr,
                  nullptr,
                  0},
        CheckCase{"OtherFieldsUnchecked",
                  NAME,
                  {{DISK_525, "X"}, {DISK_35, "X"}},
                  true,
                  nullptr,
                  nullptr,
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

// One OrderRecord is carried through every step, so each call sees the flag the previous one left.
TEST(CardFlag, SetOnlyWhenTheMasterCardBoxIsLeftWithOnePaymentType) {
  std::vector<std::string> texts = blankForm();
  enrol::OrderRecord order;
  texts[PAY_VISA] = "X";
  EXPECT_FALSE(enrol::checkOrderFieldLeft(order, texts, PAY_VISA).has_value());
  EXPECT_FALSE(order.cardFlag);  // leaving the VISA box does not set it
  EXPECT_FALSE(enrol::checkOrderFieldLeft(order, texts, PAY_MASTERCARD).has_value());
  // Leaving the MasterCard box with one payment box ticked sets the flag when that box is VISA or
  // MasterCard.
  EXPECT_TRUE(order.cardFlag);

  texts[PAY_CHECK] = "X";  // two boxes: rejected, the flag stays as it was
  EXPECT_TRUE(enrol::checkOrderFieldLeft(order, texts, PAY_MASTERCARD).has_value());
  EXPECT_TRUE(order.cardFlag);

  texts[PAY_VISA] = " ";
  EXPECT_FALSE(enrol::checkOrderFieldLeft(order, texts, PAY_MASTERCARD).has_value());
  // Only Check ticked: the flag is cleared.
  EXPECT_FALSE(order.cardFlag);
  texts[PAY_CHECK] = " ";
  texts[PAY_MASTERCARD] = "X";
  EXPECT_FALSE(enrol::checkOrderFieldLeft(order, texts, PAY_MASTERCARD).has_value());
  EXPECT_TRUE(order.cardFlag);
}

}  // namespace
