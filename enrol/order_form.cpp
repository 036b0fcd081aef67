/*
 * Builds the form-engine definition of the order form, with its hooks bound by reference to one
 * OrderRecord and one Platform. The engine moves field texts through recordToFields and
 * fieldsToRecord, which copy fields 1 to ORDER_FIELD_COUNT between the record and its own texts.
 * afterFieldsShown redraws the fee total. onFieldLeft runs the order checks and, on a refusal,
 * shows a prompt and sends the engine to another field.
 */
#include "enrol/order_form.h"

#include "enrol/order_checks.h"
#include "enrol/order_prompts.h"
#include "platform/screen_routines.h"

namespace enrol {

namespace {

// One row per field in field order, 19 rows to match ORDER_FIELD_COUNT; a row added or removed
// must change that count too.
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

forms::FieldDecision rejectField(platform::Platform& platform,
                                 const OrderFieldRejection& rejection) {
  // The prompt stays up until a key is pressed and is then cleared, so editing resumes on a clean
  // prompt area at the field the rejection names.
  showPrompt(platform, rejection.message, rejection.continueText);
  platform::waitAnyKey(platform.keyboard);
  clearPrompt(platform.screen);
  return forms::FieldDecision::goTo(rejection.nextField);
}

}  // namespace

forms::FormDef makeOrderForm(OrderRecord& order, platform::Platform& platform) {
  forms::FormDef form;
  form.formNumber = ORDER_FORM_NUMBER;
  form.fieldCount = ORDER_FIELD_COUNT;
  // Only Esc is an exit key, so leaving the last field wraps to field 1 instead of ending the
  // form.
  form.exitKeys = std::string(1, static_cast<char>(platform::keys::ESC));
  form.fieldRows = ORDER_FIELD_ROWS;
  form.loadDefaults = [&order] { loadOrderDefaults(order); };
  form.recordToFields = [&order](forms::FieldTexts& texts) {
    // Starts at 1 because index 0 of both arrays is unused.
    for (int n = 1; n <= ORDER_FIELD_COUNT; ++n) {
      texts[static_cast<std::size_t>(n)] = order.fieldText[n];
    }
  };
  form.fieldsToRecord = [&order](const forms::FieldTexts& texts) {
    for (int n = 1; n <= ORDER_FIELD_COUNT; ++n) {
      order.fieldText[n] = texts[static_cast<std::size_t>(n)];
    }
  };
  form.afterFieldsShown = [&order, &platform] { showFeeTotal(platform.screen, order); };
  form.onFieldLeft = [&order, &platform](const forms::FieldTexts& texts, int field) {
    const auto rejection = checkOrderFieldLeft(order, texts, field);
    // A check that finds nothing lets the engine carry on as it would.
    return rejection ? rejectField(platform, *rejection) : forms::FieldDecision::goOn();
  };
  return form;
}

}  // namespace enrol
