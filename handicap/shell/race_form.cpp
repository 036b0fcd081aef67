/*
 * Builds the form definition the form engine runs for one RaceHeader. It has four field rows over
 * the background screen for the display's kind, and Esc is its only exit key. Three callbacks
 * reset the header, copy it into the field texts and copy the edited texts back.
 */
#include "handicap/shell/race_form.h"

#include "common/text_rules.h"
#include "handicap/core/whole_number.h"
#include "platform/key.h"
#include "screen_driver/screen_names.h"

namespace handicap {

forms::FormDef makeRaceForm(RaceHeader& header, bool colourDisplay) {
  forms::FormDef form;
  form.formNumber = RACE_FORM_NUMBER;
  form.fieldCount = 4;
  form.backgroundScreen = screen_driver::screenFor(screen_driver::RACE_FORM_SCREEN, colourDisplay);
  form.exitKeys = std::string(1, static_cast<char>(platform::keys::ESC));
  form.fieldRows = {
      R"(21,9,34,"C","UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU",,,0,7,0)",
      R"(21,11,8,"D","88/88/88",870101,991231,0,7,2)",
      R"(41,11,2,"N","##",1,99,0,7,0)",
      R"(16,13,56,"C","UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU",,,0,7,0)",
  };
  // Each callback captures header by reference, so the header must outlive the returned form.
  form.loadDefaults = [&header] {
    header.trackName.clear();
    header.raceDate = "01/01/91";
    header.raceNumber = 0;
    header.raceRemarks.clear();
  };
  form.recordToFields = [&header](forms::FieldTexts& texts) {
    texts[TRACK_NAME] = header.trackName;
    texts[RACE_DATE] = header.raceDate;
    texts[RACE_NUMBER] = common::signedNumberText(header.raceNumber);
    texts[RACE_REMARKS] = header.raceRemarks;
  };
  form.fieldsToRecord = [&header](const forms::FieldTexts& texts) {
    header.trackName = texts[TRACK_NAME];
    header.raceDate = texts[RACE_DATE];
    // The race number text is turned into a number and passed through wholeNumber16 before it is
    // stored.
    header.raceNumber = wholeNumber16(common::textToNumber(texts[RACE_NUMBER]));
    header.raceRemarks = texts[RACE_REMARKS];
  };
  return form;
}

}  // namespace handicap
