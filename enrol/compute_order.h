#pragma once

#include "enrol/order_record.h"
#include "platform/text_screen.h"

namespace enrol {

// Works out the ticked products, their prices and the fee total, the medium and the
// payment from the order's field texts, and shows the fee total.
void computeOrder(platform::TextScreen& screen, OrderRecord& order);

}  // namespace enrol
