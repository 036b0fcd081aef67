#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "forms/form_engine.h"
#include "platform/headless/headless_platform.h"

// A small form with one field of every kind, run on the headless platform. The
// record is a plain list of texts; the hooks copy it and log their calls, and the
// engine's policy records what it is asked to do.
namespace forms::form_harness {

// Field numbers of the sample form.
enum SampleField {
  LETTERS = 1,    // "UUULLX"
  TWO_DIGITS,     // "##", 1..99
  THREE_DIGITS,   // "###", 0..200
  DECIMALS,       // "###.##", 0..500
  DATE,           // "88/88/88", 01/01/87..12/31/99
  YES_NO,         // "Y"
  MALE_FEMALE,    // "M"
  FINAL_TIME,     // "8:88:8"
  HALF_TIME,      // "88:8"
  CARD,           // "9999-9999-9999-9999"
  SIGNED_DIGITS,  // "#####" in a character field
};

inline const std::vector<std::string> SAMPLE_ROWS = {
    R"(10,3,6,"C","UUULLX",,,0,7,0)",
    R"(10,5,2,"N","##",1,99,0,7,0)",
    R"(10,7,3,"N","###",0,200,0,7,0)",
    R"(10,9,6,"N","###.##",0,500,0,7,0)",
    R"(10,11,8,"D","88/88/88",870101,991231,0,7,2)",
    R"(10,13,1,"Y","U",,,0,7,0)",
    R"(10,15,1,"M","U",,,0,7,0)",
    R"(40,3,6,"C","8:88:8",,,0,7,2)",
    R"(40,5,4,"C","88:8",,,0,7,1)",
    R"(40,7,19,"C","9999-9999-9999-9999",,,0,7,3)",
    R"(40,9,5,"C","#####",,,0,7,0)",
};

// A record every field of the sample form accepts.
inline const std::vector<std::string> SAMPLE_DEFAULTS = {"",  "5", "0", "0", "  /  /  ", "N",
                                                         "M", "",  "",  "",  ""};

// The race form's rows, exactly as the race entry writes them.
inline const std::vector<std::string> RACE_ROWS = {
    R"( 21,9,34,"C","UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU",,,0,7,0)",
    R"( 21,11,8,"D","88/88/88",870101,991231,0,7,2)",
    R"( 41,11,2,"N","##",1,99,0,7,0)",
    R"( 16,13,56,"C","UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU",,,0,7,0)",
};

// The harness's engine holds this many fields unless told otherwise.
inline constexpr int SAMPLE_MAX_FIELDS = 19;

class FormHarness {
 public:
  explicit FormHarness(const std::vector<std::string>& rows = SAMPLE_ROWS,
                       const std::vector<std::string>& defaults = SAMPLE_DEFAULTS,
                       int maxFields = SAMPLE_MAX_FIELDS);

  platform::HeadlessPlatform host{std::filesystem::temp_directory_path()};
  std::vector<std::string> backgrounds;  // the backgrounds the policy was asked to draw
  std::function<void()> afterFieldEdit;  // the policy's step after each field edit, if any
  forms::FormEngine engine;
  forms::FormDef form;
  std::vector<std::string> defaults;
  std::vector<std::string> record;  // record[n - 1] belongs to field n
  std::vector<std::string> log;     // hook calls in order

  // Runs editForm; true when it returned, false when the keys ran out first.
  bool run(bool resetToDefaults = true);

  const forms::FieldDef& field(int n) const { return engine.fields[static_cast<std::size_t>(n)]; }
  const std::string& text(int n) const { return engine.fieldText[static_cast<std::size_t>(n)]; }
  // The characters shown at a place of the screen.
  std::string shown(int row, int column, int count) const;
  std::string shownField(int n) const;
  std::string messageLine() const { return shown(25, 1, 80); }
  // The cell of the current field under the cursor, from the screen's cursor.
  int cursorCell() const;
  // Keys that take the cursor from field 1 to field n with Down.
  void scriptDownTo(int n);
  // Scripts F12, a key without an action, and runs the check when the engine asks
  // for it: the check sees the state the keys before it left.
  void checkpoint(std::function<void()> check);

 private:
  std::deque<std::function<void()>> checks_;
};

}  // namespace forms::form_harness
