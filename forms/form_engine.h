#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/field_table.h"
#include "platform/display_settings.h"
#include "platform/platform.h"

// The data-entry form engine both programs run their forms on.

enum class FormProgram { Handicap, Enrol };

inline constexpr int HANDICAP_MAX_FORM_FIELDS = 19;
inline constexpr int ENROL_MAX_FORM_FIELDS = 20;

inline constexpr std::string_view CHECKING_FIELDS_TEXT =
    "... Please WAIT A Moment While Checking Fields ...";

// A form as its owner describes it. Hooks read and write the field texts through
// engine.fieldText[n] (n from 1 to fieldCount); an empty hook is skipped.
struct FormDef {
  int formNumber = 0;  // tells the forms of one program apart
  int fieldCount = 0;
  std::string backgroundScreen;  // a trailing "/" is dropped
  // Keys that end the editing, each by its last character (Esc 27, an extended key
  // its scan code). Character 127 is a flag: going on from the last field ends it too.
  std::string exitKeys;
  std::vector<std::string> fieldRows;  // the field table, one FieldDef row per field

  std::function<void()> loadDefaults;
  std::function<void(FormEngine&)> recordToFields;
  std::function<void(FormEngine&)> fieldsToRecord;
  std::function<void(FormEngine&)> afterFieldsShown;
  // Called with the field that has just become current.
  std::function<void(FormEngine&, int field)> onFieldEntered;
  // Called with the field whose edit has just ended. To reject it, show a message
  // and set engine.currentField to the field to edit next (it may call
  // onFieldEntered for that field); the engine then edits that field.
  std::function<void(FormEngine&, int field)> onFieldLeft;
  // The order form program draws its own background (the main program sends the
  // screen driver command instead).
  std::function<void(FormEngine&)> drawBackground;
};

// One per program, alive for the whole run. Field arrays count from 1; index 0 is
// unused.
struct FormEngine {
  FormEngine(Platform& platform, const DisplaySettings& display, FormProgram program);

  Platform& platform;
  const DisplaySettings& display;
  const FormProgram program;
  const int MAX_FORM_FIELDS;
  // The main program sets it: how the background's show command reaches the screen
  // driver.
  std::function<void(std::string_view command)> sendDriverCommand;

  std::optional<int> lastFormShown;  // formNumber of the form whose background is up
  int fieldCount = 0;
  std::string backgroundScreen;
  std::string exitKeys;
  std::vector<FieldDef> fields;
  std::vector<std::string> fieldText;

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
