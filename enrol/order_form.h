#pragma once

#include "enrol/order_record.h"
#include "forms/form_engine.h"
#include "platform/platform.h"

namespace enrol {

// The order form on the form engine: its field table, defaults and hooks.

inline constexpr int ORDER_FORM_NUMBER = 1;

// The hooks work on the order and draw on the platform; both must outlive the form.
forms::FormDef makeOrderForm(OrderRecord& order, platform::Platform& platform);

}  // namespace enrol
