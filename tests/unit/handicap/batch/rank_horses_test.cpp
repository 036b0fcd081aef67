/*
 * Tests rankHorses on CSV files of horses for race 4 at Hialeah on 02/22/91. It checks each value
 * as the horse form would, rates and ranks the horses, and returns the report or csv output, any
 * warnings, or the first refusal with its file and line and the RANK_REFUSED status. Files are
 * built from workedExampleHorse through the horse form's own mapping and csvValue, so columns can
 * be written in any order. The test also covers raceHeaderFor, which turns a request's date, track
 * and race into a header or a mistake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handicap/batch/horse_rows.h"
#include "handicap/batch/race_arguments.h"
#include "handicap/batch/rank_race.h"
#include "handicap/batch/rank_report.h"
#include "handicap/core/ranking.h"
#include "support/worked_example_horse.h"

namespace {

// Column names in the form's field order. The first test checks that headerOf(fieldOrder())
// produces exactly this text.
const std::string HEADER =
    "name,last_distance,this_distance,speed_rating,track_variant,half_mile_time,final_time,sex,"
    "won_last_race,lengths_behind,last_weight,this_weight,jockey_last,jockey_this,post_position,"
    "beaten_favourite,class_move,last_race_date,first_at_track\n";

// The worked example's row as the header above orders the columns.
const std::string WORKED_EXAMPLE =
    "Northern Gale,4,4,85,17,45:3,1:10:2,M,N,2,117,114,N,Y,3,N,D,01/15/90,N\n";

handicap::RaceHeader hialeahRace(std::string date = "02/22/91") {
  handicap::RankRequest request;
  request.date = std::move(date);
  request.track = "hialeah";
  request.race = "4";
  // std::get throws if raceHeaderFor returns a mistake instead, so a bad date fails the test at
  // once. The lower-case track comes out as HIALEAH in the report title.
  return std::get<handicap::RaceHeader>(handicap::raceHeaderFor(request));
}

handicap::BatchOutcome rank(const std::string& text, bool csv = false) {
  // "horses.csv" is the file name that begins every message about a row.
  return handicap::rankHorses(hialeahRace(), csv, "horses.csv", text);
}

// The figures of a horse as the form holds them, in field order: the horse form's own
// mapping.
forms::FieldTexts textsOf(const handicap::WorkingHorse& horse) {
  // FieldTexts are numbered from 1, so they need HORSE_FIELD_COUNT + 1 entries. rowOf never reads
  // entry 0.
  forms::FieldTexts texts(handicap::HORSE_FIELD_COUNT + 1);
  handicap::horseToFields(horse, texts);
  return texts;
}

// A row of the file with the columns in the given order.
std::string rowOf(const forms::FieldTexts& texts, const std::vector<int>& fieldOrder) {
  std::string row;
  for (const int field : fieldOrder) {
    // csvValue gives each text its CSV form, and values are joined by commas.
    row += (row.empty() ? "" : ",") + handicap::csvValue(texts[static_cast<std::size_t>(field)]);
  }
  return row + "\n";
}

std::string rowOf(const handicap::WorkingHorse& horse, const std::vector<int>& fieldOrder) {
  return rowOf(textsOf(horse), fieldOrder);
}

// Fields 1..HORSE_FIELD_COUNT, in the horse form's own order.
std::vector<int> fieldOrder() {
  std::vector<int> fields;
  for (int field = 1; field <= handicap::HORSE_FIELD_COUNT; ++field) {
    fields.push_back(field);
  }
  return fields;
}

std::string headerOf(const std::vector<int>& fieldOrder) {
  std::string header;
  for (const int field : fieldOrder) {
    header += (header.empty() ? "" : ",");
    // HORSE_COLUMNS is numbered from 0 while field numbers start at 1.
    header += handicap::HORSE_COLUMNS[static_cast<std::size_t>(field - 1)];
  }
  return header + "\n";
}

std::string fileOf(const std::vector<handicap::WorkingHorse>& horses) {
  std::string file = headerOf(fieldOrder());
  for (const handicap::WorkingHorse& horse : horses) {
    file += rowOf(horse, fieldOrder());
  }
  return file;
}

handicap::WorkingHorse horseNamed(const std::string& name) {
  // Gives the worked example's figures under the given name.
  return workedExampleHorse(name);
}

TEST(RankHorses, GivesTheWorkedExampleItsRatingAndRankingLine) {
  const std::string file = HEADER + WORKED_EXAMPLE;
  // This ties the hand-written HEADER and WORKED_EXAMPLE to the form's mapping.
  EXPECT_EQ(fileOf({horseNamed("Northern Gale")}), file) << "the row is the worked example";

  const handicap::BatchOutcome text = rank(file);
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.err, "");
  // 283-250; a lone horse at 2-1; post 3; 403 days since 01/15/90, starred; class
  // down; not new at the track, not a beaten favourite; the same distance.
  const std::string line = " NORTHERN GALE" + std::string(15, ' ') + " 283-250   " + " 2-1" +
                           "     3" + "   403*" + "  D" + "   N" + "  N" + "     0 ";
  // Guards the hand-built widths: 29 + 11 + 4 + 6 + 7 + 3 + 4 + 3 + 7 = 74.
  ASSERT_EQ(line.size(), 74U);
  // The text report is a title line, the column header, then one line per horse.
  EXPECT_EQ(text.out, "Horse Rankings for HIALEAH 02/22/91 No. 4\n" +
                          std::string(handicap::RANKING_COLUMN_HEADER) + "\n" + line + "\n");

  const handicap::BatchOutcome csv = rank(file, true);
  EXPECT_EQ(csv.status, 0);
  // The csv form starts with the column names, then one row per horse led by its rank.
  EXPECT_EQ(csv.out, std::string(handicap::RANKING_CSV_COLUMNS) +
                         "\n1,NORTHERN GALE,283,250,2-1,3,403,D,N,N,0\n");
}

TEST(RankHorses, RanksTheHorsesWithTheirOdds) {
  handicap::WorkingHorse bravo = horseNamed(" Bravo");
  bravo.classMove = "U";  // 14 points less: 255-222
  handicap::WorkingHorse charlie = horseNamed("Charlie");
  charlie.jockeyThis = "N";  // 12 points less: 259-226
  charlie.thisDistance = 1;  // a sprint now, 3 shorter; post 3 still earns 7: 263-230
  charlie.lastRaceDate = "02/01/91";
  // The horses are ranked by their first rating: Alpha 283, Charlie 263, Bravo 255. Charlie's 21
  // days run from 02/01/91 to 02/22/91, and its -3 is the distance change from 4 to 1. Bravo's
  // leading blank is not shown in the output.
  const handicap::BatchOutcome csv = rank(fileOf({bravo, horseNamed("Alpha"), charlie}), true);
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out, std::string(handicap::RANKING_CSV_COLUMNS) +
                         "\n"
                         "1,ALPHA,283,250,7-5,3,403,D,N,N,0\n"
                         "2,CHARLIE,263,230,5-2,3,21,D,N,N,-3\n"
                         "3,BRAVO,255,222,3-1,3,403,U,N,N,0\n");
}

TEST(RankHorses, ReadsTheColumnsInAnyOrder) {
  // Reversing the columns must not change the output.
  std::vector<int> reversed = fieldOrder();
  std::reverse(reversed.begin(), reversed.end());
  handicap::WorkingHorse second = horseNamed("Gale, \"Jr\"");
  second.sex = "F";
  const std::string inFieldOrder = fileOf({horseNamed("Northern Gale"), second});
  const std::string inReverse =
      headerOf(reversed) + rowOf(horseNamed("Northern Gale"), reversed) + rowOf(second, reversed);
  const handicap::BatchOutcome expected = rank(inFieldOrder, true);
  EXPECT_EQ(rank(inReverse, true).out, expected.out);
  // The second horse is the worked example as a mare and rates 280. Its name with a comma and
  // quotes comes out quoted, with the quotes doubled.
  EXPECT_NE(expected.out.find("\n2,\"GALE, \"\"JR\"\"\",280,250,5-2,"), std::string::npos)
      << expected.out;
}

TEST(RankHorses, TakesValuesAsTheyAreTypedIntoTheForm) {
  // Lower-case answers, blanks around values, a name already with its leading blank,
  // CR LF line ends and blank lines.
  const std::string file = "\r\n" + HEADER.substr(0, HEADER.size() - 1) + "\r\n\r\n" +
                           "\" northern gale\", 4 ,4,85,17,45:3,1:10:2,m,n,2,117,114,n,y,3,n,d,"
                           "01/15/90,n\r\n";
  const handicap::BatchOutcome outcome = rank(file);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // The file is compared with the plain file's output, so any difference in how a value was taken
  // would show.
  EXPECT_EQ(outcome.out, rank(HEADER + WORKED_EXAMPLE).out);
}

TEST(RankHorses, WarnsOfEveryDateTheEntriesWouldAskFor) {
  handicap::WorkingHorse noDate = horseNamed("No Date");
  noDate.lastRaceDate = "";
  handicap::WorkingHorse tooEarly = horseNamed("Too Early");
  tooEarly.lastRaceDate = "10/01/87";
  handicap::WorkingHorse early = horseNamed("Early Enough");
  early.lastRaceDate = "10/02/87";
  const handicap::BatchOutcome outcome = rank(fileOf({noDate, tooEarly, early}), true);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err,
            "horses.csv:2: last_race_date: warning: the horse entry would ask for this date (none "
            "after 10/01/87); the layoff is counted from it as it stands\n"
            "horses.csv:3: last_race_date: warning: the horse entry would ask for this date (none "
            "after 10/01/87); the layoff is counted from it as it stands\n");
  // The blank date reads as day 0 of 1900: the layoff shows at its cap.
  EXPECT_NE(outcome.out.find("1,NO DATE,283,250,2-1,3,9999,"), std::string::npos) << outcome.out;

  const handicap::BatchOutcome earlyRace =
      handicap::rankHorses(hialeahRace("10/01/87"), false, "horses.csv", HEADER + WORKED_EXAMPLE);
  EXPECT_EQ(earlyRace.status, 0);
  EXPECT_EQ(earlyRace.err,
            "handicap: --date 10/01/87: warning: the race entry would ask for this date (none "
            "after 10/01/87); the layoffs are counted from it as it stands\n");
}

TEST(RankHorses, TakesSixteenHorsesAndNoMore) {
  std::vector<handicap::WorkingHorse> horses;
  for (int n = 1; n <= 16; ++n) {
    horses.push_back(horseNamed("Horse " + std::to_string(n)));
  }
  const handicap::BatchOutcome sixteen = rank(fileOf(horses));
  EXPECT_EQ(sixteen.status, 0);
  // 18 lines are the title, the column header and 16 horses.
  EXPECT_EQ(std::count(sixteen.out.begin(), sixteen.out.end(), '\n'), 18);

  horses.push_back(horseNamed("Horse 17"));
  const handicap::BatchOutcome seventeen = rank(fileOf(horses));
  EXPECT_EQ(seventeen.status, handicap::RANK_REFUSED);
  EXPECT_EQ(seventeen.out, "");
  EXPECT_EQ(seventeen.err, "horses.csv:18: a race has at most 16 horses\n");
}

// A file whose row 2 holds the worked example with one value replaced.
std::string withValue(const std::string& column, const std::string& value) {
  forms::FieldTexts texts = textsOf(horseNamed("Northern Gale"));
  // The column must be one of HORSE_COLUMNS. Its index plus 1 is its field number.
  const auto known =
      std::find(handicap::HORSE_COLUMNS.begin(), handicap::HORSE_COLUMNS.end(), column);
  texts[static_cast<std::size_t>(known - handicap::HORSE_COLUMNS.begin()) + 1] = value;
  return HEADER + rowOf(texts, fieldOrder());
}

TEST(RankHorses, NamesTheFirstValueTheFormRefusesAndNothingElse) {
  // One bad value is placed on row 2, and the message names its column. For example, "59:9" is
  // within the time range but its last digit must be 0..4. A 29-letter name is refused because 28
  // letters fit after the leading blank.
  const struct {
    std::string column;
    std::string value;
    std::string line;  // after "horses.csv:2: "
  } cases[] = {
      // The field table's bounds and the form's character checks.
      {"last_weight", "160", "last_weight: The maximum value allowed in this field is 150"},
      {"last_distance", "0", "last_distance: The minimum value allowed in this field is 1"},
      {"this_distance", "13", "this_distance: The maximum value allowed in this field is 12"},
      {"last_weight", "1 5",
       "last_weight: Only numeric values can be entered here. Please re-enter."},
      {"won_last_race", "x",
       "won_last_race: Only 'Y' or 'N' can be entered here. Please re-enter."},
      {"last_race_date", "13/01/90",
       "last_race_date: Invalid MONTH in date entered. Please re-enter."},
      {"last_race_date", "01/32/90",
       "last_race_date: Invalid DAY in date entered. Please re-enter."},
      // The horse form's own checks, as when the field is left.
      {"speed_rating", "", "speed_rating: Must be between 20 and 150"},
      {"half_mile_time", "38:9", "half_mile_time: Time less than 39:0 or greater than 59:9"},
      {"half_mile_time", "59:9",
       "half_mile_time: You must use FIFTHS in last digit here here (0-4)."},
      {"final_time", "0:49:4", "final_time: Time less than 1:00:0 or greater than 2:30:00"},
      {"final_time", "1:65:0", "final_time: Can't have a number of seconds greater than 59."},
      {"sex", "x", "sex: Must be M, F or N"},
      {"sex", "", "sex: Must be M, F or N"},
      {"lengths_behind", "0", "lengths_behind: Inconsistency in winner/lengths behind entries"},
      {"class_move", "", "class_move: Class must be U, D or S"},
      {"last_race_date", "12/31/84", "last_race_date: Please enter a valid year"},
      // What no key of the form could type.
      {"half_mile_time", "45.3", "half_mile_time: Character 3 of this field must be ':'"},
      {"final_time", "1:10:2.0", "final_time: No more than 6 characters fit in this field"},
      {"name", std::string(29, 'X'),
       "name: No more than 28 characters fit in this field after the leading blank"},
      {"name", "Caf\xC3\xA9",
       "name: Only characters 32 to 126 of ASCII can be typed into the form"},
  };
  for (const auto& c : cases) {
    const handicap::BatchOutcome outcome = rank(withValue(c.column, c.value));
    EXPECT_EQ(outcome.status, handicap::RANK_REFUSED) << c.column << " = " << c.value;
    EXPECT_EQ(outcome.out, "") << c.column << " = " << c.value;
    // A refusal gives exactly one error line and no output.
    EXPECT_EQ(outcome.err, "horses.csv:2: " + c.line + "\n");
  }
}

TEST(RankHorses, RefusesAFileThatIsNoListOfHorses) {
  const std::string row = WORKED_EXAMPLE;
  const std::string withoutSex =
      "name,last_distance,this_distance,speed_rating,track_variant,"
      "half_mile_time,final_time,won_last_race,lengths_behind,"
      "last_weight,this_weight,jockey_last,jockey_this,post_position,"
      "beaten_favourite,class_move,last_race_date,first_at_track\n";
  const struct {
    std::string what;
    std::string file;
    std::string line;
  } cases[] = {
      {"empty", "", "horses.csv:1: the file is empty; its first row must name the columns"},
      {"blank lines only", "\n \r\n",
       "horses.csv:1: the file is empty; its first row must name the columns"},
      {"header only", "\n" + HEADER,
       "horses.csv:2: no horses: the header row is all the file holds"},
      {"unknown column", "weight," + HEADER + row,
       "horses.csv:1: weight: no such column; handicap --help lists the 19 columns"},
      // A quoted name may hold a line end; the message must still be one line.
      {"column name over two lines", "\"we\r\night\"," + HEADER + row,
       "horses.csv:1: we\\x0D\\x0Aight: no such column; handicap --help lists the 19 columns"},
      {"missing column", withoutSex + row, "horses.csv:1: sex: the column is missing"},
      {"column twice", "sex," + HEADER + row, "horses.csv:1: sex: the column is named twice"},
      {"column without a name", HEADER.substr(0, HEADER.size() - 1) + ",\n" + row,
       "horses.csv:1: column 20 has no name"},
      {"a value short", HEADER + row + "Short,4\n",
       "horses.csv:3: 2 values where the header names 19 columns"},
      {"a value over", HEADER + row.substr(0, row.size() - 1) + ",N\n",
       "horses.csv:2: 20 values where the header names 19 columns"},
      {"misplaced quote", HEADER + row + "North\"ern" + row.substr(8),
       "horses.csv:3: a misplaced quote: quote a value whole and double the quotes inside it"},
      {"open quote", HEADER + row + "\n\"Northern" + row,
       "horses.csv:4: a quoted value is not closed"},
      // A value over two lines, which no field takes, is named at the line its row
      // begins on.
      {"value over two lines", HEADER + row + "\n\"Two\nLines\"" + row.substr(row.find(',')),
       "horses.csv:4: name: Only characters 32 to 126 of ASCII can be typed into the form"},
  };
  for (const auto& c : cases) {
    const handicap::BatchOutcome outcome = rank(c.file);
    EXPECT_EQ(outcome.status, handicap::RANK_REFUSED) << c.what;
    EXPECT_EQ(outcome.out, "") << c.what;
    EXPECT_EQ(outcome.err, c.line + "\n") << c.what;
  }
}

TEST(RaceHeaderFor, ChecksTheArgumentsAsTheRaceFormChecksItsFields) {
  handicap::RankRequest request;
  request.date = "02/22/91";
  // With only a date given, the track and race keep the race form's defaults.
  const auto defaults = std::get<handicap::RaceHeader>(handicap::raceHeaderFor(request));
  EXPECT_EQ(defaults.raceDate, "02/22/91");
  EXPECT_EQ(defaults.trackName, "") << "the race form's default";
  EXPECT_EQ(defaults.raceNumber, 0) << "the race form's default";

  request.track = "Hialeah Park";
  request.race = "12";
  const auto given = std::get<handicap::RaceHeader>(handicap::raceHeaderFor(request));
  // "HIALEAH PARK" is 12 characters plus 22 blanks, filling the 34-cell track field.
  EXPECT_EQ(given.trackName, "HIALEAH PARK" + std::string(22, ' '));
  EXPECT_EQ(given.raceNumber, 12);

  const struct {
    std::string date;
    std::optional<std::string> track;
    std::optional<std::string> race;
    std::string mistake;
  } cases[] = {
      {"13/01/91", {}, {}, "--date 13/01/91: Invalid MONTH in date entered. Please re-enter."},
      {"12/31/86", {}, {}, "--date 12/31/86: The date should be between 01/01/87 and 12/31/99"},
      {"02-22-91", {}, {}, "--date 02-22-91: Character 3 of this field must be '/'"},
      {"02/22/91", {}, "0", "--race 0: The minimum value allowed in this field is 1"},
      {"02/22/91", {}, "100", "--race 100: No more than 2 characters fit in this field"},
      {"02/22/91",
       {},
       "4x",
       "--race 4x: Only numeric values can be entered here. Please re-enter."},
      {"02/22/91",
       std::string(35, 'T'),
       {},
       "--track " + std::string(35, 'T') + ": No more than 34 characters fit in this field"},
  };
  for (const auto& c : cases) {
    // All three fields are set on each case, so no value carries over from the case before.
    request.date = c.date;
    request.track = c.track;
    request.race = c.race;
    const auto header = handicap::raceHeaderFor(request);
    ASSERT_TRUE(std::holds_alternative<std::string>(header)) << c.mistake;
    EXPECT_EQ(std::get<std::string>(header), c.mistake);
  }
}

}  // namespace
