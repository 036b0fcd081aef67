/*
 * Checks the fee, product-count, medium and payment results that `enrol::computeOrder` writes into
 * an `OrderRecord`, and the fee total it draws on a `TextScreen`. Each test builds an order with
 * `orderTicking`, which starts from `loadOrderDefaults` and then ticks chosen fields. It then runs
 * `computeOrder` once or more and reads the record or the screen. Parameterised suites give each
 * case a readable name and a `PrintTo` summary.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "enrol/compute_order.h"
#include "enrol/order_prompts.h"

namespace {

using namespace enrol::order_field;

// Defaults are loaded first so that every field not listed keeps its default text. Only the listed
// fields are then overwritten with `tick`, "X" unless a caller passes another mark.
enrol::OrderRecord orderTicking(const std::vector<int>& fields, const std::string& tick = "X") {
  enrol::OrderRecord order;
  enrol::loadOrderDefaults(order);
  for (int field : fields) {
    order.fieldText[field] = tick;
  }
  return order;
}

// One fee case: the product boxes to tick, and the expected `feeTotal` and `productCount`.
struct FeeCase {
  const char* name;
  std::vector<int> productFields;
  float total;
  int count;
};

// GoogleTest calls this to describe a failing parameter by name and tick count rather than as raw
// bytes.
void PrintTo(const FeeCase& c, std::ostream* os) {
  *os << c.name << ": " << c.productFields.size() << " products ticked";
}

class FeeRules : public ::testing::TestWithParam<FeeCase> {};

TEST_P(FeeRules, TotalAndCount) {
  const FeeCase& c = GetParam();
  platform::TextScreen screen;
  enrol::OrderRecord order = orderTicking(c.productFields);
  enrol::computeOrder(screen, order);
  EXPECT_FLOAT_EQ(order.feeTotal, c.total);
  EXPECT_EQ(order.productCount, c.count);
}

// The name generator turns each case's `name` into the test-name suffix, so names must stay unique
// identifiers. Worked case: ticking 14 and 15 gives 30 for the first line plus 75 - 10 = 65 for
// the second, so 95.
INSTANTIATE_TEST_SUITE_P(Orders, FeeRules,
                         ::testing::Values(FeeCase{"None", {}, 0, 0},
                                           FeeCase{"OnlyTailor", {15}, 75, 1},
                                           FeeCase{"GallowayAndTailor", {14, 15}, 95, 2},
                                           FeeCase{"AllSix", {14, 15, 16, 17, 18, 19}, 175, 6},
                                           FeeCase{"SulkyAndStatbook", {17, 19}, 50, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fields 14, 15 and 16 land in `ticked` and `linePrice` at indices 0, 1 and 2, so the record
// follows the product table order.
TEST(FeeRules, FirstTickedProductCostsFullPriceAndEveryFurtherOneTenLess) {
  platform::TextScreen screen;
  enrol::OrderRecord order = orderTicking({14, 15});
  enrol::computeOrder(screen, order);
  EXPECT_TRUE(order.ticked[0]);
  EXPECT_TRUE(order.ticked[1]);
  EXPECT_FALSE(order.ticked[2]);
  EXPECT_FLOAT_EQ(order.linePrice[0], 30);
  EXPECT_FLOAT_EQ(order.linePrice[1], 65);

  // Tailor first in table order when Galloway is not ticked: full price.
  order = orderTicking({15, 16});
  // Ticking 15 and 16 makes 15 the first ticked product, so it pays its full 75, and 16 pays ten
  // less than its own price.
  enrol::computeOrder(screen, order);
  EXPECT_FLOAT_EQ(order.linePrice[1], 75);
  EXPECT_FLOAT_EQ(order.linePrice[2], 20);
}

// `rowText` is indexed from 0, so offsets 70..76 are screen columns 71..77. Those are the seven
// cells whose attribute the test checks. Column 78 must keep a fresh screen's attribute, which
// shows the picture colour stops at the seventh cell.
TEST(FeeRules, TheTotalIsShownInItsPictureBlackOnLightGrey) {
  platform::TextScreen screen;
  enrol::OrderRecord order = orderTicking({14, 15, 16, 17, 18, 19});
  enrol::computeOrder(screen, order);
  EXPECT_EQ(screen.rowText(17).substr(70, 7), " 175.00");
  EXPECT_EQ(screen.cell(17, 71).attribute, platform::makeAttribute(0, 7));
  EXPECT_EQ(screen.cell(17, 77).attribute, platform::makeAttribute(0, 7));
  EXPECT_EQ(screen.cell(17, 78).attribute, platform::TextScreen().cell(17, 78).attribute);

  order = orderTicking({});
  // Reusing the same screen shows that a smaller total overwrites all seven cells, padding with
  // leading blanks.
  enrol::computeOrder(screen, order);
  EXPECT_EQ(screen.rowText(17).substr(70, 7), "   0.00");
}

TEST(Ticks, AnyCharacterOtherThanBlankCountsAsATick) {
  // The tick marks include punctuation and lower case, so any non-blank text counts as ticked.
  // Only the empty string and one blank are unticked.
  for (const std::string tick : {"X", "x", "1", "-", "*", "?"}) {
    EXPECT_TRUE(enrol::isTicked(tick)) << tick;
  }
  for (const std::string blank : {"", " "}) {
    EXPECT_FALSE(enrol::isTicked(blank)) << '"' << blank << '"';
  }
  platform::TextScreen screen;
  // Ticking with "k" drives all three results at once: one product, the 5.25 medium and the Master
  // Card payment. None of them depends on the mark being "X".
  enrol::OrderRecord order = orderTicking({14, DISK_525, PAY_MASTERCARD}, "k");
  enrol::computeOrder(screen, order);
  EXPECT_EQ(order.productCount, 1);
  EXPECT_EQ(order.mediumText, "5.25 inch");
  EXPECT_EQ(order.paymentText, "Master Card");
}

TEST(Medium, FiveAndAQuarterWhenItsBoxIsTickedElseThreeAndAHalf) {
  platform::TextScreen screen;
  enrol::OrderRecord order = orderTicking({});
  enrol::computeOrder(screen, order);
  EXPECT_EQ(order.mediumText, "3.5 inch");
  order = orderTicking({DISK_35});
  enrol::computeOrder(screen, order);
  EXPECT_EQ(order.mediumText, "3.5 inch");
  // The 5.25 box wins even when the 3.5 box is ticked as well. The 3.5 text is also what an order
  // with neither box gets.
  order = orderTicking({DISK_525, DISK_35});
  enrol::computeOrder(screen, order);
  EXPECT_EQ(order.mediumText, "5.25 inch");
}

// One payment case: the boxes to tick, the expected `paymentText`, and whether `cardFlag` should
// be set.
struct PaymentCase {
  const char* name;
  std::vector<int> boxes;
  const char* text;
  bool card;
};

void PrintTo(const PaymentCase& c, std::ostream* os) {
  *os << c.name << ": \"" << c.text << "\"";
}

class Payment : public ::testing::TestWithParam<PaymentCase> {};

TEST_P(Payment, TextAndCardFlag) {
  const PaymentCase& c = GetParam();
  platform::TextScreen screen;
  enrol::OrderRecord order = orderTicking(c.boxes);
  enrol::computeOrder(screen, order);
  EXPECT_EQ(order.paymentText, c.text);
  EXPECT_EQ(order.cardFlag, c.card);
}

// With more than one box ticked, the later box in check, VISA, Master Card order sets the text.
// With none ticked, the text is empty and the card flag stays clear.
INSTANTIATE_TEST_SUITE_P(
    Boxes, Payment,
    ::testing::Values(PaymentCase{"Check", {PAY_CHECK}, "Check/Money Order", false},
                      PaymentCase{"Visa", {PAY_VISA}, "VISA", true},
                      PaymentCase{"MasterCard", {PAY_MASTERCARD}, "Master Card", true},
                      PaymentCase{"LaterBoxWins", {PAY_CHECK, PAY_VISA}, "VISA", true},
                      PaymentCase{"LastBoxWins", {PAY_VISA, PAY_MASTERCARD}, "Master Card", true},
                      PaymentCase{"NoneChosen", {}, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// `computeOrder` runs twice on the same record, so the second run must clear a `cardFlag` set by
// the first rather than leave it over.
TEST(Payment, UntickingEveryBoxLeavesNoEarlierCardChoiceBehind) {
  platform::TextScreen screen;
  enrol::OrderRecord order = orderTicking({PAY_VISA});
  enrol::computeOrder(screen, order);
  ASSERT_TRUE(order.cardFlag);
  order.fieldText[PAY_VISA] = " ";
  enrol::computeOrder(screen, order);
  EXPECT_EQ(order.paymentText, "");
  EXPECT_FALSE(order.cardFlag);
}

}  // namespace
