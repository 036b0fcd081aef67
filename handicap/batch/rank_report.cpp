/*
 * Formats a ranked race in two ways. The text form prints the title and column header, then the
 * ranking lines already built, one per horse. The CSV form reads each slot's record again, strips
 * the blanks that pad its texts, and quotes texts through csvValue where RFC 4180 needs it.
 */
#include "handicap/batch/rank_report.h"

#include "common/text_rules.h"
#include "handicap/core/ranking.h"

namespace handicap {

namespace layout = horse_layout;

namespace {

// Blanks go from both ends, so " 7-5" becomes "7-5".
std::string_view trimmed(std::string_view text) {
  text = common::trimRight(text);
  while (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  return text;
}

}  // namespace

std::string rankingText(const Race& race) {
  std::string text = browserTitle(race.header) + "\n";
  text.append(RANKING_COLUMN_HEADER).append("\n");
  // Only slots 1..horseCount are printed; the stale slots above them are skipped.
  for (int slot = 1; slot <= race.header.horseCount; ++slot) {
    text.append(race.rankingLine[slot]).append("\n");
  }
  return text;
}

std::string rankingCsv(const Race& race) {
  std::string text(RANKING_CSV_COLUMNS);
  text += "\n";
  for (int slot = 1; slot <= race.header.horseCount; ++slot) {
    const HorseRecord& horse = race.slots[slot];
    // The values must stay in the order of RANKING_CSV_COLUMNS.
    const std::string values[] = {
        std::to_string(slot),
        csvValue(trimmed(readText(horse, layout::name))),
        std::to_string(readWholeNumber(horse, layout::rating)),
        std::to_string(readWholeNumber(horse, layout::baseRating)),
        std::string(trimmed(race.slotOdds[slot])),
        std::to_string(readWholeNumber(horse, layout::postPosition)),
        std::to_string(layoffOf(race, slot)),
        csvValue(trimmed(readText(horse, layout::classMove))),
        csvValue(trimmed(readText(horse, layout::firstAtTrack))),
        csvValue(trimmed(readText(horse, layout::beatenFavourite))),
        std::to_string(distanceChangeOf(horse)),
    };
    for (std::size_t i = 0; i < std::size(values); ++i) {
      // A comma goes between values, with none before the first.
      text += i == 0 ? "" : ",";
      text += values[i];
    }
    text += "\n";
  }
  return text;
}

std::string csvValue(std::string_view value) {
  const bool quoted = value.find_first_of(",\"\r\n") != std::string_view::npos ||
                      value.starts_with(' ') || value.ends_with(' ');
  if (!quoted) {
    return std::string(value);
  }
  std::string text = "\"";
  for (const char c : value) {
    text += c;
    // Each quote is doubled inside the quotes, so a"b is written "a""b".
    if (c == '"') {
      text += '"';
    }
  }
  return text + "\"";
}

}  // namespace handicap
