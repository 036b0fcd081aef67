/*
 * Runs the order form dialogue as a small state machine. runEnrol starts at EditForm and calls
 * runStep until a step returns Done; each step shows a prompt, reads a yes/no answer into the
 * order record and picks the next step. Editing goes through the form engine, whose policy draws
 * the order background, and computeOrder refreshes the order after each edit. EnrolProgram keeps
 * the platform, engine, order and form together for one run, and the screen is cleared before and
 * after the dialogue.
 */
#include "enrol/enrol_program.h"

#include "enrol/compute_order.h"
#include "enrol/order_background.h"
#include "enrol/order_form.h"
#include "enrol/order_printout.h"
#include "enrol/order_prompts.h"
#include "platform/screen_routines.h"

namespace enrol {

namespace {

// The dialogue's steps; each returns the one that follows.
enum class EnrolStep { EditForm, Confirm, Print, Exit, Done };

EnrolStep editOrder(EnrolProgram& program) {
  // A question answered on the way back must not stand beside the form being edited.
  clearPrompt(program.platform.screen);
  // Only the first edit passes true, so a return to the form keeps what was typed.
  forms::editForm(program.engine, program.orderForm, !program.formEdited);
  program.formEdited = true;
  computeOrder(program.platform.screen, program.order);
  clearStatusLine(program.platform.screen);
  computeOrder(program.platform.screen, program.order);
  return EnrolStep::Confirm;
}

EnrolStep confirmOrder(EnrolProgram& program) {
  showPrompt(program.platform, "Is This Correct? (Y/N)", " ");
  // readYesNo fills order.yes and order.no, which the next step is chosen from.
  readYesNo(program.platform.keyboard, program.order);
  if (program.order.yes) {
    return EnrolStep::Print;
  }
  showPrompt(program.platform, "Fix It Now? (Y/N)", " ");
  readYesNo(program.platform.keyboard, program.order);
  return program.order.yes ? EnrolStep::EditForm : EnrolStep::Exit;
}

EnrolStep printOrder(EnrolProgram& program) {
  platform::Platform& platform = program.platform;
  showPrompt(platform, "Print The Registration Form? (Y/N)", " ");
  readYesNo(platform.keyboard, program.order);
  if (program.order.no) {
    return EnrolStep::Exit;
  }
  showPrompt(platform, "Be Sure Printer Is On Line.", "Strike Any Key to Print.");
  platform::waitAnyKey(platform.keyboard);
  if (!printOrderForm(platform.printer, program.order)) {
    // Nothing was printed, so there is no copy to repeat: offer the print again.
    showPrompt(platform, "Could Not Print the Form!", "Strike Any Key To Continue.");
    platform::waitAnyKey(platform.keyboard);
    return EnrolStep::Print;
  }
  showPrompt(platform, "Registration Form Printed!", "Print Another Copy? (Y/N)");
  readYesNo(platform.keyboard, program.order);
  // Yes goes back to Print, which asks once more before printing another copy.
  return program.order.yes ? EnrolStep::Print : EnrolStep::Exit;
}

EnrolStep askExit(EnrolProgram& program) {
  showPrompt(program.platform, "Exit From Registration Form? (Y/N)", " ");
  readYesNo(program.platform.keyboard, program.order);
  // No returns to the form with its values kept, since formEdited is already set.
  return program.order.yes ? EnrolStep::Done : EnrolStep::EditForm;
}

EnrolStep runStep(EnrolProgram& program, EnrolStep step) {
  switch (step) {
    case EnrolStep::EditForm:
      return editOrder(program);
    case EnrolStep::Confirm:
      return confirmOrder(program);
    case EnrolStep::Print:
      return printOrder(program);
    case EnrolStep::Exit:
      return askExit(program);
    case EnrolStep::Done:
      break;
  }
  // Done, or any other value, ends the loop in runEnrol.
  return EnrolStep::Done;
}

void clearToTopLeft(platform::TextScreen& screen) {
  screen.setColours(7, 0);
  screen.clear();
  screen.moveCursor(1, 1);
}

// The order form draws its own background and sets no border; the message line is
// left alone between field edits.
forms::FormPolicy formPolicy(platform::Platform& platform) {
  forms::FormPolicy policy;
  policy.maxFields = MAX_FORM_FIELDS;
  // The lambda keeps a reference to platform, so platform must outlive the engine that holds this
  // policy; the form title it receives goes unused.
  policy.drawBackground = [&platform](std::string_view) { drawOrderBackground(platform.screen); };
  return policy;
}

}  // namespace

// Members are built in declaration order, so order exists before makeOrderForm receives it.
EnrolProgram::EnrolProgram(platform::Platform& platform)
    : platform(platform),
      engine(platform, formPolicy(platform)),
      orderForm(makeOrderForm(order, platform)) {}

void runEnrol(platform::Platform& platform) {
  EnrolProgram program(platform);
  clearToTopLeft(platform.screen);
  // The cursor stays hidden for the whole dialogue and is shown again once the screen is cleared
  // at the end.
  platform.screen.showCursor(false);
  for (EnrolStep step = EnrolStep::EditForm; step != EnrolStep::Done;) {
    step = runStep(program, step);
  }
  clearToTopLeft(platform.screen);
  platform.screen.showCursor(true);
}

}  // namespace enrol
