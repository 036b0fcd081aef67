#pragma once

#include "enrol/order_record.h"
#include "forms/form_engine.h"
#include "platform/display_settings.h"
#include "platform/platform.h"

// The order form program's state for one run.
struct EnrolProgram {
  explicit EnrolProgram(Platform& platform);
  EnrolProgram(const EnrolProgram&) = delete;
  EnrolProgram& operator=(const EnrolProgram&) = delete;

  Platform& platform;
  DisplaySettings display;
  FormEngine engine;
  OrderRecord order;
  FormDef orderForm;
  bool formEdited = false;  // the first edit starts from the defaults, later ones keep the values
};

// The whole order form dialogue, from the first edit of the form to the confirmed
// exit; the screen is left cleared with the cursor at row 1, column 1.
void runEnrol(Platform& platform);
