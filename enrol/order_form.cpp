#include "enrol/order_form.h"

#include "enrol/order_background.h"
#include "enrol/order_checks.h"
#include "enrol/order_prompts.h"
#include "platform/screen_routines.h"

namespace {

const std::vector<std::string> ORDER_FIELD_ROWS = {
    R"(9,7,34,"C","UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU",,,0,7,0)",
    R"(9,8,34,"C","UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU",,,0,7,0)",
    R"(9,9,34,"C","UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU",,,0,7,0)",
    R"(10,10,3,"C","UUU",,,0,7,0)",
    R"(9,11,7,"C","UUUUUUU",,,0,7,0)",
    R"(28,11,14,"C","UUUUUUUUUUUUUU",,,0,7,0)",
    R"(19,13,1,"C","U",,,0,7,0)",
    R"(30,13,1,"C","U",,,0,7,0)",
    R"(15,15,1,"C","U",,,0,7,0)",
    R"(28,15,1,"C","U",,,0,7,0)",
    R"(37,15,1,"C","U",,,0,7,0)",
    R"(12,17,19,"C","9999-9999-9999-9999",,,0,7,3)",
    R"(20,19,5,"C","99/99",,,0,7,1)",
    R"(46,10,1,"C","U",,,0,7,0)",
    R"(46,11,1,"C","U",,,0,7,0)",
    R"(46,12,1,"C","U",,,0,7,0)",
    R"(46,13,1,"C","U",,,0,7,0)",
    R"(46,14,1,"C","U",,,0,7,0)",
    R"(46,15,1,"C","U",,,0,7,0)",
};

void rejectField(FormEngine& engine, const OrderFieldRejection& rejection) {
  showPrompt(engine.platform, rejection.message, rejection.continueText);
  waitAnyKey(engine.platform.keyboard);
  clearPrompt(engine.platform.screen);
  engine.currentField = rejection.nextField;
}

}  // namespace

FormDef makeOrderForm(OrderRecord& order) {
  FormDef form;
  form.formNumber = ORDER_FORM_NUMBER;
  form.fieldCount = ORDER_FIELD_COUNT;
  form.exitKeys = std::string(1, static_cast<char>(keys::ESC));
  form.fieldRows = ORDER_FIELD_ROWS;
  form.loadDefaults = [&order] { loadOrderDefaults(order); };
  form.recordToFields = [&order](FormEngine& engine) {
    for (int n = 1; n <= ORDER_FIELD_COUNT; ++n) {
      engine.fieldText[static_cast<std::size_t>(n)] = order.fieldText[n];
    }
  };
  form.fieldsToRecord = [&order](FormEngine& engine) {
    for (int n = 1; n <= ORDER_FIELD_COUNT; ++n) {
      order.fieldText[n] = engine.fieldText[static_cast<std::size_t>(n)];
    }
  };
  form.afterFieldsShown = [&order](FormEngine& engine) {
    showFeeTotal(engine.platform.screen, order);
  };
  form.onFieldLeft = [&order](FormEngine& engine, int field) {
    if (const auto rejection = checkOrderFieldLeft(order, engine.fieldText, field)) {
      rejectField(engine, *rejection);
    }
  };
  form.drawBackground = [](FormEngine& engine) { drawOrderBackground(engine.platform.screen); };
  return form;
}
