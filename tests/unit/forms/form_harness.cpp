/*
 * Builds a form engine on a headless host and a form whose hooks log each call in order and copy
 * values between the harness's record and the engine's field texts. The engine's policy adds each
 * requested background to backgrounds and runs afterFieldEdit when one is set. Tests script keys
 * on host.keyboard and then call run. Checks queued by checkpoint run when the keyboard reads the
 * F12 key scripted with them, so each check sees what the keys before it left.
 */
#include "unit/forms/form_harness.h"

namespace forms::form_harness {

// The policy lambdas capture this and read afterFieldEdit only when they are called, so a test may
// set it after construction and it still takes effect.
FormHarness::FormHarness(const std::vector<std::string>& rows,
                         const std::vector<std::string>& defaultRecord, int maxFields)
    : engine(host.platform, forms::FormPolicy{maxFields,
                                              [this](std::string_view background) {
                                                backgrounds.emplace_back(background);
                                              },
                                              [this] {
                                                if (afterFieldEdit) {
                                                  afterFieldEdit();
                                                }
                                              }}),
      defaults(defaultRecord) {
  form.formNumber = 7;
  form.fieldCount = static_cast<int>(rows.size());
  form.backgroundScreen = "TESTBG/";
  form.exitKeys = "\x1b";
  form.fieldRows = rows;
  form.loadDefaults = [this] {
    log.push_back("loadDefaults");
    record = defaults;
  };
  form.recordToFields = [this](forms::FieldTexts& texts) {
    log.push_back("recordToFields");
    for (std::size_t i = 0; i < record.size(); ++i) {
      // Field texts are numbered from 1, so record[i] belongs to field i + 1.
      texts[i + 1] = record[i];
    }
  };
  form.fieldsToRecord = [this](const forms::FieldTexts& texts) {
    log.push_back("fieldsToRecord");
    for (std::size_t i = 0; i < record.size(); ++i) {
      record[i] = texts[i + 1];
    }
  };
  form.afterFieldsShown = [this] { log.push_back("afterFieldsShown"); };
  form.onFieldEntered = [this](int n) { log.push_back("entered " + std::to_string(n)); };
  form.onFieldLeft = [this](const forms::FieldTexts&, int n) {
    log.push_back("left " + std::to_string(n));
    return forms::FieldDecision::goOn();
  };
  // Only an F12 read with a check waiting runs one. The check is taken off the front of the queue
  // before it runs, so checks run in the order checkpoint queued them.
  host.keyboard.onRead = [this](platform::Key key) {
    if (key == platform::extendedKey(platform::keys::SCAN_F12) && !checks_.empty()) {
      const std::function<void()> check = std::move(checks_.front());
      checks_.pop_front();
      check();
    }
  };
}

// A ScriptEnded exception means the scripted keys ran out before editForm returned.
bool FormHarness::run(bool resetToDefaults) {
  try {
    forms::editForm(engine, form, resetToDefaults);
    return true;
  } catch (const platform::ScriptEnded&) {
    return false;
  }
}

std::string FormHarness::shown(int row, int column, int count) const {
  std::string characters;
  for (int c = column; c < column + count; ++c) {
    characters += static_cast<char>(host.screen.cell(row, c).character);
  }
  return characters;
}

std::string FormHarness::shownField(int n) const {
  return shown(field(n).row, field(n).column, field(n).width);
}

int FormHarness::cursorCell() const {
  // Turns the cursor's screen column into a cell counted from 1 within the current field. For
  // example, a field at column 41 with the cursor at column 42 gives cell 2.
  return host.screen.cursor().column - field(engine.currentField).column + 1;
}

void FormHarness::scriptDownTo(int n) {
  // Scripts n - 1 Downs, so n = 4 scripts three.
  for (int i = 1; i < n; ++i) {
    host.keyboard.scriptKey(platform::keys::DOWN);
  }
}

void FormHarness::checkpoint(std::function<void()> check) {
  checks_.push_back(std::move(check));
  // F12 goes after every key scripted so far, so the check runs only once those keys have been
  // read.
  host.keyboard.scriptKey(platform::extendedKey(platform::keys::SCAN_F12));
}

}  // namespace forms::form_harness
