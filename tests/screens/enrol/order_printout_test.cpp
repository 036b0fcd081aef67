/*
 * Checks the printed order form that `enrol::orderFormText` builds and that
 * `enrol::printOrderForm` sends to a printer. A full order is made by `fullOrder`: fixed-width
 * field texts as the form engine returns them, then `computeOrder` to fill totals and payment. Its
 * text is compared with a saved page file beside this source. Other tests untick products or
 * change payment, recompute, and look for lines that must appear or vanish. The centring and
 * indent helpers are checked on their own.
 */
#include "enrol/order_printout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "enrol/compute_order.h"
#include "platform/headless/headless_platform.h"

namespace {

using namespace enrol::order_field;

// `getline` splits on '\n' only, so any '\r' stays on its line. A last line with no trailing
// newline is still kept.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The file is looked for beside this source file and read in binary, so line endings come back
// unchanged. A missing file gives an empty string.
std::string expectedFile(const char* name) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// `resize` pads short text with blanks and cuts long text, giving the exact field width the form
// engine would hand back.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A filled-in order as the form engine hands it back: every text at its width.
enrol::OrderRecord fullOrder() {
  enrol::OrderRecord order;
  order.fieldText[NAME] = padded("JOHN Q. PUBLIC", 34);
  order.fieldText[ADDRESS] = padded("12 ELM STREET", 34);
  order.fieldText[CITY] = padded("SPRINGFIELD", 34);
  order.fieldText[STATE] = "IL ";
  order.fieldText[ZIP] = "62704  ";
  order.fieldText[COUNTRY] = padded("USA", 14);
  order.fieldText[DISK_525] = " ";
  order.fieldText[DISK_35] = "X";
  order.fieldText[PAY_CHECK] = " ";
  order.fieldText[PAY_VISA] = "X";
  order.fieldText[PAY_MASTERCARD] = " ";
  order.fieldText[CARD_NUMBER] = "4123-4567-8901-2345";
  order.fieldText[EXPIRATION] = "12/93";
  // The loop runs up to and including `ORDER_FIELD_COUNT`, blanking every product box. Only the
  // first two products are then ticked.
  for (int field = FIRST_PRODUCT; field <= enrol::ORDER_FIELD_COUNT; ++field) {
    order.fieldText[field] = " ";
  }
  order.fieldText[FIRST_PRODUCT] = "X";
  order.fieldText[FIRST_PRODUCT + 1] = "X";
  platform::TextScreen screen;
  enrol::computeOrder(screen, order);
  return order;
}

TEST(Printout, AFullOrderLineByLine) {
  const std::string expected = expectedFile("full_order.prn");
  // Guards against a missing saved file, which would otherwise fail only as a line-count mismatch.
  ASSERT_FALSE(expected.empty());
  const std::string printed = enrol::orderFormText(fullOrder());
  const auto want = linesOf(expected);
  const auto got = linesOf(printed);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
  }
  // The line-by-line loop points at the first differing line. This whole-text check also catches
  // differences `getline` hides, such as a missing final newline.
  EXPECT_EQ(printed, expected);
}

TEST(Printout, EachCopyGoesToThePrinterAtOnceEndingInAFormFeed) {
  platform::HeadlessPrinter printer;
  const enrol::OrderRecord order = fullOrder();
  ASSERT_TRUE(enrol::printOrderForm(printer, order));
  ASSERT_TRUE(enrol::printOrderForm(printer, order));
  const std::string copy = enrol::orderFormText(order);
  // Each copy ends in exactly one form feed, and two calls append two whole copies to `printed`.
  EXPECT_EQ(copy.back(), '\f');
  EXPECT_EQ(copy.find('\f'), copy.size() - 1);
  EXPECT_EQ(printer.printed, copy + copy);
}

TEST(Printout, AFailingPrinterIsReported) {
  platform::HeadlessPrinter printer;
  printer.failing = true;
  EXPECT_FALSE(enrol::printOrderForm(printer, fullOrder()));
}

TEST(Printout, NoProductTickedGivesNoProductLineAndAZeroTotal) {
  enrol::OrderRecord order = fullOrder();
  order.fieldText[FIRST_PRODUCT] = " ";
  order.fieldText[FIRST_PRODUCT + 1] = " ";
  platform::TextScreen screen;
  enrol::computeOrder(screen, order);
  const auto lines = linesOf(enrol::orderFormText(order));
  const std::vector<std::string> around(lines.begin() + 21, lines.begin() + 24);
  EXPECT_EQ(around, (std::vector<std::string>{"          ", "          ",
                                              "         TOTAL               $   0.00"}));
  for (const auto& product : enrol::PRODUCTS) {
    EXPECT_EQ(enrol::orderFormText(order).find(product.name), std::string::npos) << product.name;
  }
}

TEST(Printout, PaymentByCheckHasNoCardLine) {
  enrol::OrderRecord order = fullOrder();
  order.fieldText[PAY_VISA] = " ";
  order.fieldText[PAY_CHECK] = "X";
  platform::TextScreen screen;
  enrol::computeOrder(screen, order);
  const std::string text = enrol::orderFormText(order);
  EXPECT_NE(text.find("\n         Payment type: Check/Money Order\n"), std::string::npos);
  EXPECT_EQ(text.find("Card No."), std::string::npos);
  EXPECT_EQ(text.find("4123"), std::string::npos);
  // The check payment replaces the card line and prints nothing of the card number, so the page is
  // exactly one line shorter than the VISA page.
  EXPECT_EQ(linesOf(text).size(), linesOf(enrol::orderFormText(fullOrder())).size() - 1);
}

TEST(Printout, NoPaymentChosenSaysSoAndPrintsNoCardAfterAnEarlierCardChoice) {
  enrol::OrderRecord order = fullOrder();
  // `fullOrder` pays by VISA, so the card flag starts set. Recomputing with no payment box must
  // clear it before printing.
  ASSERT_TRUE(order.cardFlag);
  order.fieldText[PAY_VISA] = " ";
  platform::TextScreen screen;
  enrol::computeOrder(screen, order);
  const std::string text = enrol::orderFormText(order);
  EXPECT_NE(text.find("\n         Payment type: not chosen\n"), std::string::npos);
  EXPECT_EQ(text.find("VISA"), std::string::npos);
  EXPECT_EQ(text.find("Card No."), std::string::npos);
}

TEST(Printout, IndentedAndCentredColumns) {
  std::string page;
  enrol::printIndented(page, "abc");
  enrol::printCentred(page, "Registration Form");   // 17 long: INT(63 / 2) = column 31
  // Two characters give INT(78 / 2) = 39, so 38 leading blanks.
  enrol::printCentred(page, "ab");                  // column 39
  enrol::printCentred(page, std::string(80, 'x'));  // column 0 would be off the page
  EXPECT_EQ(page, "         abc\n" + std::string(30, ' ') + "Registration Form\n" +
                      std::string(38, ' ') + "ab\n" + std::string(80, 'x') + "\n");
}

}  // namespace
