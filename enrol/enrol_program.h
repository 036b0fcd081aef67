#pragma once

#include "enrol/order_record.h"
#include "forms/form_engine.h"
#include "platform/platform.h"

namespace enrol {

// The order form program's forms hold at most this many fields.
inline constexpr int MAX_FORM_FIELDS = 20;

// The order form program's state for one run.
struct EnrolProgram {
  explicit EnrolProgram(platform::Platform& platform);
  EnrolProgram(const EnrolProgram&) = delete;
  EnrolProgram& operator=(const EnrolProgram&) = delete;

  platform::Platform& platform;
  forms::FormEngine engine;
  OrderRecord order;
  forms::FormDef orderForm;
  bool formEdited = false;  // the first edit starts from the defaults, later ones keep the values
};

// The whole order form dialogue, from the first edit of the form to the confirmed
// exit; the screen is left cleared with the cursor at row 1, column 1.
void runEnrol(platform::Platform& platform);

}  // namespace enrol
