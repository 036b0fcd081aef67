/*
 * Runs one form on an engine. editForm sets the form up only when its number differs from the last
 * form shown, then fills fieldText from the record and lays out and shows every field. It then
 * loops between editing fields and checking every field, until an exit key is pressed while all
 * fields pass. After each field edit, editFields calls the policy's afterFieldEdit, then the
 * form's onFieldEntered and onFieldLeft; the leave hook may send the user to another field. The
 * display is switched off during set-up and switched on before the fields are drawn.
 */
#include "forms/form_engine.h"

#include <utility>

#include "forms/field_checks.h"
#include "forms/field_editor.h"
#include "platform/screen_routines.h"

namespace forms {

namespace {

std::string withoutTrailingSlash(std::string name) {
  if (!name.empty() && name.back() == '/') {
    name.pop_back();
  }
  return name;
}

// loadFieldTable runs first, so a faulty table throws before the engine's count, background or
// exit keys change.
void setUpForm(FormEngine& engine, const FormDef& form) {
  loadFieldTable(engine, form);
  engine.fieldCount = form.fieldCount;
  engine.backgroundScreen = withoutTrailingSlash(form.backgroundScreen);
  engine.exitKeys = form.exitKeys;
  engine.platform.screen.setDisplayEnabled(false);
  if (engine.policy.drawBackground) {
    engine.policy.drawBackground(engine.backgroundScreen);
  }
}

// Blanking the line takes any check message away with it.
void blankMessageLine(FormEngine& engine) {
  platform::TextScreen& screen = engine.platform.screen;
  screen.setColours(7, 0);
  screen.moveCursor(platform::MESSAGE_ROW, 1);
  screen.writeText(platform::blankLine);
  engine.messageShown = false;
}

void editFields(FormEngine& engine, const FormDef& form) {
  while (!engine.formDone) {
    editCurrentField(engine);
    if (engine.policy.afterFieldEdit) {
      engine.policy.afterFieldEdit();
    }
    if (form.onFieldEntered) {
      form.onFieldEntered(engine.currentField);
    }
    if (form.onFieldLeft) {
      // goOn leaves currentField where the editor put it; goTo replaces it.
      const FieldDecision decision = form.onFieldLeft(engine.fieldText, engine.previousField);
      if (decision.nextField) {
        engine.currentField = *decision.nextField;
      }
    }
  }
}

// True when every field passes; otherwise the first failing one is current, its
// message shown.
bool checkAllFields(FormEngine& engine) {
  // Blanking first clears messageShown, so only a message from this pass counts as a failed field.
  blankMessageLine(engine);
  engine.platform.screen.moveCursor(platform::MESSAGE_ROW, 15);
  engine.platform.screen.writeText(CHECKING_FIELDS_TEXT);
  for (int n = 1; n <= engine.fieldCount; ++n) {
    engine.currentField = n;
    checkField(engine);
    if (engine.messageShown) {
      return false;
    }
  }
  return true;
}

}  // namespace

// this->policy is used because the parameter has already been moved into the member, which is
// declared before fields. The extra entry keeps index 0 unused so fields count from 1 to
// maxFields.
FormEngine::FormEngine(platform::Platform& platform, FormPolicy policy)
    : platform(platform),
      policy(std::move(policy)),
      fields(static_cast<std::size_t>(this->policy.maxFields) + 1),
      fieldText(static_cast<std::size_t>(this->policy.maxFields) + 1) {}

void editForm(FormEngine& engine, const FormDef& form, bool resetToDefaults) {
  platform::TextScreen& screen = engine.platform.screen;
  if (engine.lastFormShown != form.formNumber) {
    setUpForm(engine, form);
  }
  if (resetToDefaults && form.loadDefaults) {
    form.loadDefaults();
  }
  if (form.recordToFields) {
    form.recordToFields(engine.fieldText);
  }
  screen.setDisplayEnabled(true);
  for (int n = 1; n <= engine.fieldCount; ++n) {
    layoutFieldText(engine, n);
    showField(engine, n);
  }
  if (form.afterFieldsShown) {
    form.afterFieldsShown();
  }
  engine.currentField = 1;
  engine.lastFormShown = form.formNumber;

  blankMessageLine(engine);
  // A form with no fields is shown but never edited, and fieldsToRecord is not called.
  if (engine.fieldCount == 0) {
    return;
  }
  screen.setCursorShape(0, 13);
  engine.formDone = false;
  do {
    editFields(engine, form);
    // The formDone that the exit key set is overwritten: a failing check leaves that field current
    // and shown, and the loop edits again.
    engine.formDone = checkAllFields(engine);
  } while (!engine.formDone);

  // checkAllFields leaves currentField at the last field it checked; previousField, which it does
  // not touch, becomes current again.
  engine.currentField = engine.previousField;
  if (form.fieldsToRecord) {
    form.fieldsToRecord(engine.fieldText);
  }
}

void forgetLastForm(FormEngine& engine) {
  engine.lastFormShown.reset();
}

void showField(FormEngine& engine, int n) {
  const FieldDef& field = engine.fields[static_cast<std::size_t>(n)];
  platform::TextScreen& screen = engine.platform.screen;
  screen.setColours(field.foreColor, field.backColor);
  screen.moveCursor(field.row, field.column);
  screen.showCursor(false);
  screen.writeText(std::string_view(engine.fieldText[static_cast<std::size_t>(n)])
                       .substr(0, static_cast<std::size_t>(field.width)));
}

}  // namespace forms
