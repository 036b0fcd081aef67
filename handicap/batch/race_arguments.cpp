/*
 * Builds the race header from the command's track, date and race number by putting each given
 * value through the race form's own field check. The form is made over the header, and its
 * defaults are loaded into field texts. Each given argument then replaces the text of its field,
 * and the texts are written back into the header. The first refused argument ends the work with a
 * message instead.
 */
#include "handicap/batch/race_arguments.h"

#include <optional>

#include "handicap/batch/field_entry.h"
#include "handicap/shell/race_form.h"

namespace handicap {

std::variant<RaceHeader, std::string> raceHeaderFor(const RankRequest& request) {
  RaceHeader header;
  const forms::FormDef form = makeRaceForm(header, false);
  // One more entry than there are fields, so that field numbers index the texts directly from 1.
  forms::FieldTexts texts(static_cast<std::size_t>(form.fieldCount) + 1);
  form.loadDefaults();
  form.recordToFields(texts);

  const struct {
    const char* option;
    RaceField field;
    std::optional<std::string> value;
  } arguments[] = {
      {"--track", TRACK_NAME, request.track},
      {"--date", RACE_DATE, request.date},
      {"--race", RACE_NUMBER, request.race},
  };
  for (const auto& [option, field, value] : arguments) {
    if (!value) {
      continue;
    }
    // The form's field rows count from 0, while the texts count from 1, hence the field - 1 here
    // and the plain field below.
    const FieldEntry entry = enterFieldValue(
        forms::parseFieldRow(form.fieldRows[static_cast<std::size_t>(field - 1)]), *value);
    if (const auto* refusal = std::get_if<FieldRefusal>(&entry)) {
      // The first refusal returns at once, so any later argument goes unchecked.
      return std::string(option) + " " + *value + ": " + refusal->message;
    }
    texts[static_cast<std::size_t>(field)] = std::get<std::string>(entry);
  }
  // The form was made over header, so writing the texts back is what fills the returned header.
  form.fieldsToRecord(texts);
  return header;
}

}  // namespace handicap
