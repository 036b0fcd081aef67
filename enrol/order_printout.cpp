/*
 * Builds the whole registration form as one string and hands it to the printer in one call.
 * orderFormText runs the heading, customer, product, payment and closing sections in that order,
 * each appending to the same page. Every line reaches its column through printAtColumn's leading
 * blanks and ends in LF. The copy ends in one form feed.
 */
#include "enrol/order_printout.h"

#include <algorithm>

#include "common/text_rules.h"
#include "enrol/maker.h"
#include "enrol/order_prompts.h"

namespace enrol {

namespace {

constexpr char FORM_FEED = 12;
const std::string SEPARATOR(60, '=');

void printAtColumn(std::string& page, int column, std::string_view text) {
  // Column n gets n-1 blanks, so the text starts at column n; column 10 gives 9 blanks.
  page.append(static_cast<std::size_t>(column - 1), ' ');
  page += text;
  page += '\n';
}

void printBlank(std::string& page) {
  // A "blank" line is an indented single space, ten blanks in all, not an empty line.
  printIndented(page, " ");
}

// A product or total line: the name in its 18 characters, then the price.
void printPriceLine(std::string& page, std::string_view name, float price) {
  std::string line(name);
  // Cuts longer names and pads shorter ones to 18 characters, so the prices line up. "TOTAL" gets
  // 13 blanks, and "Tailor Handicapper" fills the width exactly.
  line.resize(PRODUCT_NAME_WIDTH, ' ');
  printIndented(page, line + "  $" + moneyText(price));
}

std::string fieldText(const OrderRecord& order, int field) {
  // Trims trailing blanks so the padded city, state and zip fields don't spread out the combined
  // address line.
  return std::string(common::trimRight(order.fieldText[field]));
}

void printHeading(std::string& page) {
  for (int i = 0; i < 4; ++i) {
    page += " \n";
  }
  printIndented(page, SEPARATOR);
  printCentred(page, "Registration Form");
  printIndented(page, SEPARATOR);
  printCentred(page, MAKER_NAME);
  printCentred(page, MAKER_STREET);
  printCentred(page, MAKER_PO_BOX);
  printCentred(page, MAKER_CITY_LINE);
  printCentred(page, MAKER_TELEPHONE);
  printIndented(page, SEPARATOR);
}

void printCustomer(std::string& page, const OrderRecord& order) {
  using namespace order_field;
  printBlank(page);
  printIndented(page, "Please register the following software to:");
  printBlank(page);
  printIndented(page, order.fieldText[NAME]);
  printIndented(page, order.fieldText[ADDRESS]);
  printIndented(page, fieldText(order, CITY) + ", " + fieldText(order, STATE) + " " +
                          fieldText(order, ZIP) + " " + fieldText(order, COUNTRY));
  printBlank(page);
  printIndented(page, "Medium: " + order.mediumText + " disk.");
  printBlank(page);
}

void printProducts(std::string& page, const OrderRecord& order) {
  for (int i = 0; i < PRODUCT_COUNT; ++i) {
    // Only ticked products are printed, each at its linePrice, so any discount already worked into
    // that price shows.
    if (order.ticked[i]) {
      printPriceLine(page, PRODUCTS[i].name, order.linePrice[i]);
    }
  }
  printBlank(page);
  printPriceLine(page, "TOTAL", order.feeTotal);
}

void printPayment(std::string& page, const OrderRecord& order) {
  using namespace order_field;
  printBlank(page);
  // With no payment box ticked, the line reads "Payment type: not chosen".
  const std::string payment =
      order.paymentText.empty() ? std::string(NO_PAYMENT_TEXT) : order.paymentText;
  printIndented(page, "Payment type: " + payment);
  printBlank(page);
  // The card line is printed only for card payments.
  if (order.cardFlag) {
    printIndented(
        page, "Card No. " + order.fieldText[CARD_NUMBER] + " Exp. " + order.fieldText[EXPIRATION]);
  }
  printBlank(page);
  printBlank(page);
  printIndented(page, "Signature:");
  printIndented(page, "           ------------------------------------");
}

void printClosing(std::string& page) {
  for (int i = 0; i < 8; ++i) {
    printBlank(page);
  }
  printIndented(page, SEPARATOR);
  printCentred(page, "Thanks for your confidence in Corvane Software!");
  printCentred(page, "Send this form to the address above and we'll send  ");
  printCentred(page, "The plusform versions of your software right away.  ");
  printCentred(page, MAKER_ORDER_LINE);
  printIndented(page, SEPARATOR);
  page += FORM_FEED;
}

}  // namespace

void printIndented(std::string& page, std::string_view text) {
  printAtColumn(page, PRINT_INDENT_COLUMN, text);
}

void printCentred(std::string& page, std::string_view text) {
  // For "Registration Form" (17 characters), (80-17)/2 = 31.5 rounds down to 31. A text of 79 or
  // 80 characters gives 0, which the max raises to column 1.
  const long column = common::intDown((PRINT_WIDTH - static_cast<double>(text.size())) / 2);
  printAtColumn(page, static_cast<int>(std::max(1L, column)), text);
}

std::string orderFormText(const OrderRecord& order) {
  std::string page;
  printHeading(page);
  printCustomer(page, order);
  printProducts(page, order);
  printPayment(page, order);
  printClosing(page);
  return page;
}

bool printOrderForm(platform::Printer& printer, const OrderRecord& order) {
  return printer.print(orderFormText(order));
}

}  // namespace enrol
