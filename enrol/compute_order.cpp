/*
 * Derives the order's totals, medium and payment from the ticked boxes in its field texts.
 * computeOrder tallies the products first, so the fee total is set before showFeeTotal draws it,
 * then fills the medium and payment texts.
 */
#include "enrol/compute_order.h"

#include "enrol/order_prompts.h"

namespace enrol {

namespace {

bool boxTicked(const OrderRecord& order, int field) {
  return isTicked(order.fieldText[field]);
}

// Each ticked product after the first loses EXTRA_PRODUCT_DISCOUNT, from its line price and from
// the total, so three ticked products cost their three prices less two discounts.
void tallyProducts(OrderRecord& order) {
  order.feeTotal = 0;
  order.productCount = 0;
  for (int i = 0; i < PRODUCT_COUNT; ++i) {
    order.ticked[i] = boxTicked(order, order_field::FIRST_PRODUCT + i);
    if (!order.ticked[i]) {
      continue;
    }
    ++order.productCount;
    order.feeTotal += PRODUCTS[i].price;
    order.linePrice[i] = PRODUCTS[i].price;
    if (order.productCount > 1) {
      order.feeTotal -= EXTRA_PRODUCT_DISCOUNT;
      order.linePrice[i] -= EXTRA_PRODUCT_DISCOUNT;
    }
  }
}

void choosePayment(OrderRecord& order) {
  // With no box ticked nothing is chosen: an earlier choice must not reach the printout.
  order.paymentText.clear();
  // The card flag is cleared along with the text, so only a box ticked now sets it.
  order.cardFlag = false;
  if (boxTicked(order, order_field::PAY_CHECK)) {
    order.paymentText = "Check/Money Order";
  }
  // A later box wins.
  if (boxTicked(order, order_field::PAY_VISA)) {
    order.paymentText = "VISA";
    order.cardFlag = true;
  }
  if (boxTicked(order, order_field::PAY_MASTERCARD)) {
    order.paymentText = "Master Card";
    order.cardFlag = true;
  }
}

}  // namespace

void computeOrder(platform::TextScreen& screen, OrderRecord& order) {
  tallyProducts(order);
  showFeeTotal(screen, order);
  // Anything but a ticked 5.25 box, no box included, gives "3.5 inch".
  order.mediumText = boxTicked(order, order_field::DISK_525) ? "5.25 inch" : "3.5 inch";
  choosePayment(order);
}

}  // namespace enrol
