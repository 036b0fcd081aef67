#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_rules.h"
#include "fuzz_check.h"
#include "handicap/core/day_number.h"
#include "handicap/core/ranking.h"
#include "handicap/core/rating.h"
#include "unit/handicap/core/race_fixture.h"

// The arithmetic behind the rankings: horses are rated, listed, sorted, given odds
// and ranking lines, and one is taken out, as the program does it. The input first
// chooses the kind of values: as the forms can hold them (numbers within each field's
// limits, texts in the fields' pictures) or anything a field's type can hold (the
// whole 16-bit range, any bytes). Then come a date to step through the calendar, the
// race date and up to 16 horses.
namespace layout = handicap::horse_layout;

namespace {

// A text in a field's picture: '8' a digit, 'U' a capital letter or a blank, any other
// character itself.
std::string pictureText(FuzzedDataProvider& in, std::string_view picture) {
  std::string text;
  for (const char cell : picture) {
    if (cell == '8') {
      text += static_cast<char>('0' + in.ConsumeIntegralInRange(0, 9));
    } else if (cell == 'U') {
      text += " ABCDEFGHIJKLMNOPQRSTUVWXYZ"[in.ConsumeIntegralInRange(0, 26)];
    } else {
      text += cell;
    }
  }
  return text;
}

struct Values {
  FuzzedDataProvider& in;
  bool formLimits;

  std::int16_t number(int least, int most) {
    return formLimits ? static_cast<std::int16_t>(in.ConsumeIntegralInRange(least, most))
                      : in.ConsumeIntegral<std::int16_t>();
  }
  std::string text(std::string_view picture) {
    return formLimits ? pictureText(in, picture) : in.ConsumeRandomLengthString(picture.size() + 2);
  }
  std::string answer() { return formLimits ? (in.ConsumeBool() ? "Y" : "N") : text("U"); }
};

handicap::WorkingHorse horseFrom(Values& values) {
  handicap::WorkingHorse horse;
  horse.name = values.text(std::string(29, 'U'));
  horse.lastDistance = values.number(1, 12);
  horse.thisDistance = values.number(1, 12);
  horse.speedRating = values.number(0, 200);
  horse.trackVariant = values.number(0, 200);
  horse.halfMileTime = values.text("88:8");
  horse.finalTime = values.text("8:88:8");
  horse.sex = values.text("U");
  horse.wonLastRace = values.answer();
  horse.lengthsBehind = values.number(0, 99);
  horse.lastWeight = values.number(90, 150);
  horse.thisWeight = values.number(90, 150);
  horse.jockeyLast = values.answer();
  horse.jockeyThis = values.answer();
  horse.postPosition = values.number(1, 30);
  horse.beatenFavourite = values.answer();
  horse.classMove = values.text("U");
  horse.lastRaceDate = values.text("88/88/88");
  horse.firstAtTrack = values.answer();
  return horse;
}

handicap::WorkingHorse rated(const handicap::WorkingHorse& horse) {
  handicap::Race race;
  race.workingHorse = horse;
  handicap::rateWorkingHorse(race);
  return race.workingHorse;
}

// The rating must move the right way with the values that feed it. From values the
// forms can hold it must fit the three columns the rankings give it.
std::string brokenRating(const handicap::WorkingHorse& horse, bool formLimits) {
  const handicap::WorkingHorse r = rated(horse);
  if (r.baseRating % 2 != 0 && r.baseRating != INT16_MAX) {
    return "an odd base rating " + std::to_string(r.baseRating);
  }
  if (formLimits && (std::abs(r.rating) > 999 || std::abs(r.baseRating) > 999)) {
    return "a rating of " + std::to_string(r.rating) + "-" + std::to_string(r.baseRating) +
           " from values the forms can hold";
  }
  handicap::WorkingHorse changed = horse;
  if (horse.speedRating < INT16_MAX) {
    ++changed.speedRating;
    const handicap::WorkingHorse faster = rated(changed);
    if (faster.rating < r.rating || faster.baseRating != r.baseRating) {
      return "a faster speed rating lowered the rating or changed the base";
    }
  }
  changed = horse;
  if (horse.thisWeight < INT16_MAX) {
    ++changed.thisWeight;
    if (rated(changed).rating > r.rating) {
      return "more weight carried raised the rating";
    }
  }
  changed.sex = "M";
  const handicap::WorkingHorse male = rated(changed);
  changed.sex = "F";
  const handicap::WorkingHorse female = rated(changed);
  if (male.baseRating != female.baseRating || male.rating < female.rating ||
      male.rating > female.rating + 3) {
    return "a male horse is rated other than up to 3 above a female";
  }
  changed = horse;
  changed.halfMileTime.clear();
  if (rated(changed).baseRating != 0) {
    return "a horse without a half-mile time has a base rating";
  }
  // The message shows both numbers as they are.
  const std::string message = handicap::ratingMessage(r);
  const std::string_view numbers =
      std::string_view(message).substr(handicap::RATING_MESSAGE_LEAD.size());
  const std::size_t dash = numbers.find('-', 1);
  if (dash == std::string_view::npos || common::textToNumber(numbers.substr(0, dash)) != r.rating ||
      common::textToNumber(numbers.substr(dash + 1)) != r.baseRating) {
    return "the message \"" + message + "\" does not show " + std::to_string(r.rating) + " and " +
           std::to_string(r.baseRating);
  }
  return "";
}

// The horse as the list keeps it: texts cut to their width, without trailing blanks.
std::string brokenStoredHorse(handicap::Race& race, int slot, const handicap::WorkingHorse& horse) {
  handicap::WorkingHorse expected = horse;
  for (auto [text, place] : {std::pair{&expected.name, layout::name},
                             {&expected.sex, layout::sex},
                             {&expected.classMove, layout::classMove},
                             {&expected.beatenFavourite, layout::beatenFavourite},
                             {&expected.lastRaceDate, layout::lastRaceDate},
                             {&expected.firstAtTrack, layout::firstAtTrack},
                             {&expected.halfMileTime, layout::halfMileTime},
                             {&expected.finalTime, layout::finalTime},
                             {&expected.wonLastRace, layout::wonLastRace},
                             {&expected.jockeyLast, layout::jockeyLast},
                             {&expected.jockeyThis, layout::jockeyThis}}) {
    *text = std::string(common::trimRight(std::string_view(*text).substr(0, place.width)));
  }
  handicap::loadWorkingHorse(race, slot);
  if (race.workingHorse != expected) {
    return "slot " + std::to_string(slot) + " does not give back the horse stored in it";
  }
  return "";
}

int ratingIn(const handicap::HorseRecord& record) {
  return handicap::readWholeNumber(record, layout::rating);
}

std::vector<handicap::HorseRecord> listed(const handicap::Race& race) {
  return {race.slots.entries.begin(), race.slots.entries.begin() + race.header.horseCount};
}

// Highest rating first, equal ratings in the order they had.
std::string brokenOrder(const handicap::Race& race, std::vector<handicap::HorseRecord> before) {
  std::stable_sort(before.begin(), before.end(),
                   [](const handicap::HorseRecord& a, const handicap::HorseRecord& b) {
                     return ratingIn(a) > ratingIn(b);
                   });
  const std::vector<handicap::HorseRecord> after = listed(race);
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (after[i].bytes != before[i].bytes) {
      return "slot " + std::to_string(i + 1) + " is out of order";
    }
  }
  return "";
}

int rungOf(const handicap::OddsLadder& ladder, const std::string& odds) {
  const auto found = std::find(ladder.entries.begin(), ladder.entries.end(), odds);
  return found == ladder.entries.end() ? 0 : static_cast<int>(found - ladder.entries.begin()) + 1;
}

// Odds come from the ladder, longer down the list, one rung a step from the third
// horse on (the last rungs are all the same odds), shared by equal ratings there.
std::string brokenOdds(const handicap::Race& race) {
  const int count = race.header.horseCount;
  const handicap::OddsLadder& ladder = race.tables.oddsLadder;
  const int longest = rungOf(ladder, ladder[handicap::OddsLadder::size()]);
  int previous = 1;
  for (int slot = 1; slot <= count; ++slot) {
    const int rung = rungOf(ladder, race.slotOdds[slot]);
    if (rung == 0) {
      return "odds \"" + race.slotOdds[slot] + "\" not on the ladder";
    }
    if (rung < previous) {
      return "shorter odds below longer ones at slot " + std::to_string(slot);
    }
    if (slot >= 4) {
      const bool tie = ratingIn(race.slots[slot]) == ratingIn(race.slots[slot - 1]);
      if (rung != (tie ? previous : std::min(previous + 1, longest))) {
        return "odds not one rung on, or not shared, at slot " + std::to_string(slot);
      }
    }
    previous = rung;
  }
  if (count == 1 && race.slotOdds[1] != ladder[3]) {
    return "a lone horse is not at 2-1";
  }
  return "";
}

// The number that reads from the columns, blanks ignored as they are everywhere.
long shownAt(const std::string& line, int column, int width) {
  return static_cast<long>(common::textToNumber(
      line.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(width))));
}

std::string brokenLine(const handicap::Race& race, int slot) {
  const std::string& line = race.rankingLine[slot];
  const handicap::HorseRecord& record = race.slots[slot];
  if (line.size() != static_cast<std::size_t>(handicap::RANKING_LINE_WIDTH)) {
    return "a ranking line " + std::to_string(line.size()) + " wide";
  }
  std::string odds = race.slotOdds[slot];
  odds.resize(4, ' ');
  if (line.substr(0, 29) != handicap::readText(record, layout::name) || line[33] != '-' ||
      line.substr(40, 4) != odds) {
    return "the name, the dash or the odds out of place in \"" + line + "\"";
  }
  const long lastRaceDay =
      handicap::dayNumber(race.tables.daysBeforeMonth,
                          handicap::mmddyyOf(handicap::readText(record, layout::lastRaceDate)));
  const long layoff = std::clamp(race.header.raceDay - lastRaceDay, -9999L, 9999L);
  const long change = handicap::readWholeNumber(record, layout::thisDistance) -
                      handicap::readWholeNumber(record, layout::lastDistance);
  // Each number with the column in front of its field, where a "-" may go, and the
  // largest magnitude the field shows whole. The change of distance has its "-" in
  // its first column.
  const struct {
    long value;
    int column;
    int width;
    long most;
  } numbers[] = {
      {handicap::readWholeNumber(record, layout::rating), 30, 4, 999},
      {handicap::readWholeNumber(record, layout::baseRating), 35, 4, 999},
      {handicap::readWholeNumber(record, layout::postPosition), 47, 4, 999},
      {layoff, 52, 5, 9999},
      {change, 71, 3, 99},
  };
  for (const auto& number : numbers) {
    if (std::labs(number.value) <= number.most &&
        shownAt(line, number.column, number.width) != number.value) {
      return std::to_string(number.value) + " not shown at column " +
             std::to_string(number.column) + " of \"" + line + "\"";
    }
  }
  if ((line[56] == '*') != (layoff > 20) || (line[73] == '*') != (std::labs(change) > 2)) {
    return "a long layoff or a large change of distance marked wrongly in \"" + line + "\"";
  }
  return "";
}

std::string brokenRanking(const handicap::Race& race,
                          const std::vector<handicap::HorseRecord>& before) {
  if (std::string broken = brokenOrder(race, before); !broken.empty()) {
    return broken;
  }
  if (std::string broken = brokenOdds(race); !broken.empty()) {
    return broken;
  }
  for (int slot = 1; slot <= race.header.horseCount; ++slot) {
    if (std::string broken = brokenLine(race, slot); !broken.empty()) {
      return broken;
    }
  }
  return "";
}

// Consecutive days of the calendar (years 1900 to 2099, a year divisible by 4 a leap
// year) have consecutive day numbers, in MM/DD/YY and in MMDDYYYY alike. Each month
// of one year is checked at its first and last day, from the last day of the year
// before.
std::string brokenDays(FuzzedDataProvider& in, const handicap::DaysBeforeMonth& daysBeforeMonth) {
  constexpr std::array<int, 12> DAYS_IN = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const auto two = [](int value) {
    return (value % 100 < 10 ? "0" : "") + std::to_string(value % 100);
  };
  const int year = in.ConsumeIntegralInRange(1901, 2099);
  std::string broken;
  long previous = handicap::dayNumber(daysBeforeMonth, "1231" + std::to_string(year - 1));
  const auto step = [&](int month, int day, long daysOn) {
    const long n =
        handicap::dayNumber(daysBeforeMonth, two(month) + two(day) + std::to_string(year));
    const std::string date = two(month) + "/" + two(day) + "/" + two(year);
    if (year < 2000 && handicap::dayNumber(daysBeforeMonth, handicap::mmddyyOf(date)) != n) {
      broken = date + " as MM/DD/YY and as MMDDYYYY are different days";
    }
    // Beyond 2069 the day numbers are held at the 16-bit limit.
    if (n != INT16_MAX && n != previous + daysOn) {
      broken = std::to_string(year) + ": " + date + " is day " + std::to_string(n) + ", " +
               std::to_string(daysOn) + " after day " + std::to_string(previous);
    }
    previous = n;
  };
  for (int month = 1; month <= 12 && broken.empty(); ++month) {
    const int length =
        DAYS_IN[static_cast<std::size_t>(month - 1)] + (month == 2 && year % 4 == 0 ? 1 : 0);
    step(month, 1, 1);
    step(month, length, length - 1);
  }
  return broken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  Values values{in, in.ConsumeBool()};
  handicap::Race race = startedRace();
  requireNothingBroken(brokenDays(in, race.tables.daysBeforeMonth));

  race.header.raceDate = values.text("88/88/88");
  const int count = in.ConsumeIntegralInRange(0, handicap::MAX_HORSES);
  for (int n = 1; n <= count; ++n) {
    const handicap::WorkingHorse horse = horseFrom(values);
    requireNothingBroken(brokenRating(horse, values.formLimits));
    addHorse(race, rated(horse));
    requireNothingBroken(brokenStoredHorse(race, n, rated(horse)));
  }

  const std::vector<handicap::HorseRecord> entered = listed(race);
  handicap::sortHorses(race);
  handicap::buildRankingLines(race);
  requireNothingBroken(brokenRanking(race, entered));

  // Taking a horse out swaps the last one into its slot before sorting again.
  const int out = in.ConsumeIntegralInRange(-1, handicap::MAX_HORSES + 1);
  std::vector<handicap::HorseRecord> remaining = listed(race);
  if (out >= 1 && out <= count) {
    remaining[static_cast<std::size_t>(out - 1)] = remaining.back();
    remaining.pop_back();
  }
  handicap::removeHorse(race, out);
  if (race.header.horseCount != static_cast<int>(remaining.size())) {
    requireNothingBroken("taking out slot " + std::to_string(out) + " left " +
                         std::to_string(race.header.horseCount) + " horses");
  }
  requireNothingBroken(brokenRanking(race, remaining));
  return 0;
}
