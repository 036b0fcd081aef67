#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/field_table.h"
#include "platform/platform.h"

namespace forms {

// The data-entry form engine. It knows forms, not the programs that run them: a
// program hands its engine a policy once, and each form brings its own hooks.

inline constexpr std::string_view CHECKING_FIELDS_TEXT =
    "... Please WAIT A Moment While Checking Fields ...";

// The texts of a form's fields as the user edits them: fieldText[n] for field n from
// 1 to fieldCount; index 0 is unused.
using FieldTexts = std::vector<std::string>;

// A leave hook's answer: go on to the field the keys chose, or send the user to
// another field instead. A hook that refuses a field has already shown why, in its
// form's own way, and names the field to edit next.
struct FieldDecision {
  static FieldDecision goOn() { return {}; }
  static FieldDecision goTo(int field) { return {field}; }
  bool operator==(const FieldDecision&) const = default;

  std::optional<int> nextField;
};

// What one program's forms have in common and another's may not; fixed when the
// program makes its engine. An empty step is skipped.
struct FormPolicy {
  int maxFields = 0;  // MAX_FORM_FIELDS: no form has more
  // Draws a form's background, given its backgroundScreen without the trailing "/".
  // Runs with the display off, when a form other than the last one shown is set up.
  std::function<void(std::string_view backgroundScreen)> drawBackground;
  // Runs each time the edit of a field ends, before the form's hooks: a program whose
  // hooks show their refusals on the message line clears the line here.
  std::function<void()> afterFieldEdit;
};

// A form as its owner describes it. Hooks see the field texts (n from 1 to
// fieldCount) and nothing else of the engine; an empty hook is skipped.
struct FormDef {
  int formNumber = 0;  // tells the forms of one engine apart
  int fieldCount = 0;
  std::string backgroundScreen;  // handed to the policy; a trailing "/" is dropped
  // Keys that end the editing, each by its last character (Esc 27, an extended key
  // its scan code). Character 127 is a flag: going on from the last field ends it too.
  std::string exitKeys;
  std::vector<std::string> fieldRows;  // the field table, one FieldDef row per field

  std::function<void()> loadDefaults;
  std::function<void(FieldTexts&)> recordToFields;
  std::function<void(const FieldTexts&)> fieldsToRecord;
  std::function<void()> afterFieldsShown;
  // Called with the field that has just become current.
  std::function<void(int field)> onFieldEntered;
  // Called with the field whose edit has just ended; the engine goes on as it decides.
  std::function<FieldDecision(const FieldTexts&, int field)> onFieldLeft;
};

// One per program, alive for the whole run. Field arrays count from 1; index 0 is
// unused.
struct FormEngine {
  FormEngine(platform::Platform& platform, FormPolicy policy);

  platform::Platform& platform;
  const FormPolicy policy;

  std::optional<int> lastFormShown;  // formNumber of the form whose background is up
  int fieldCount = 0;
  std::string backgroundScreen;
  std::string exitKeys;
  std::vector<FieldDef> fields;
  FieldTexts fieldText;

  int currentField = 1;
  int previousField = 1;
  int cellPos = 1;
  int cursorColumn = 1;
  int decimalCell = 1;
  bool freshNumber = false;
  bool overtypeNumber = false;
  bool messageShown = false;
  bool formDone = false;
};

// Shows the form and edits it until an exit key is pressed and every field passes
// its check; then fieldsToRecord. A form other than the last one shown gets its
// table loaded and its background drawn first.
void editForm(FormEngine& engine, const FormDef& form, bool resetToDefaults);

// The next editForm sets its form up again: table, background and all.
void forgetLastForm(FormEngine& engine);

// Writes fieldText of field n at its place in the field's colours; the cursor is
// left hidden behind it.
void showField(FormEngine& engine, int n);

}  // namespace forms
