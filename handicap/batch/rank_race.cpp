/*
 * Ranks one race from a CSV file or text. readCsv hands each row to RaceFromRows: the first row
 * names the columns, and every later row becomes a horse that is rated and stored in the next
 * slot. The first fault stops the reading. Once the rows are in, rankFrom sorts the horses, builds
 * their ranking lines and formats them as text or CSV, collecting warnings apart from the output.
 * runRank turns the arguments into a race header, opens the file or standard input, and writes
 * standard error before standard output.
 */
#include "handicap/batch/rank_race.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <variant>

#include "handicap/batch/csv_reading.h"
#include "handicap/batch/horse_rows.h"
#include "handicap/batch/race_arguments.h"
#include "handicap/batch/rank_report.h"
#include "handicap/core/day_number.h"
#include "handicap/core/ranking.h"
#include "handicap/core/rating.h"

namespace handicap {

namespace {

constexpr std::string_view PROGRAM = "handicap";
constexpr std::string_view STANDARD_INPUT = "-";

// A column name comes from the file: its control characters are written out, so that
// a name holding a line end still gives one line of message.
std::string shownColumn(std::string_view name) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 0x00 to 0x1F and 0x7F become \xHH; a line feed, 0x0A, shows as "\x0A".
    if (byte < 0x20 || byte == 0x7F) {
      shown += "\\x";
      shown += HEX[byte >> 4];
      shown += HEX[byte & 0xF];
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string faultText(const RowFault& fault) {
  // An empty column marks a fault of the row as a whole, which gets no column prefix.
  return fault.column.empty() ? fault.message : shownColumn(fault.column) + ": " + fault.message;
}

// The horses of the file going into the race one row at a time, as the horse entry
// adds them, with the warnings the rows give.
struct RaceFromRows {
  explicit RaceFromRows(std::string_view fileName) : fileName(fileName) {}

  std::optional<CsvStop> take(const CsvRow& row) {
    // No columns yet means this is the first row, which must be the header.
    if (!columns) {
      // Kept so that a file with no horses can name the line of its header.
      headerLine = row.line;
      auto read = readHorseColumns(row.values);
      if (const auto* fault = std::get_if<RowFault>(&read)) {
        return CsvStop{row.line, faultText(*fault)};
      }
      columns = std::get<HorseColumns>(std::move(read));
      return std::nullopt;
    }
    // Checked before the row is read, so the seventeenth horse row stops at its own line.
    if (race.header.horseCount == MAX_HORSES) {
      return CsvStop{row.line, "a race has at most " + std::to_string(MAX_HORSES) + " horses"};
    }
    auto read = horseFromRow(row.values, *columns);
    if (const auto* fault = std::get_if<RowFault>(&read)) {
      return CsvStop{row.line, faultText(*fault)};
    }
    race.workingHorse = std::get<WorkingHorse>(std::move(read));
    // Only a warning: the row is still taken with its date as given.
    if (!raceDateGiven(race.workingHorse.lastRaceDate)) {
      warnings += std::string(fileName) + ":" + std::to_string(row.line) +
                  ": last_race_date: warning: the horse entry would ask for this date (none "
                  "after 10/01/87); the layoff is counted from it as it stands\n";
    }
    // The order matters: the working horse is rated before it is stored, so its slot holds the
    // rating. The count is raised first, so that the new slot is horseCount.
    rateWorkingHorse(race);
    ++race.header.horseCount;
    race.currentSlot = race.header.horseCount;
    storeWorkingHorse(race, race.currentSlot);
    return std::nullopt;
  }

  // The file ended: a stop when it held no header or no horse.
  std::optional<CsvStop> ended() const {
    if (!columns) {
      return CsvStop{1, "the file is empty; its first row must name the columns"};
    }
    if (race.header.horseCount == 0) {
      return CsvStop{headerLine, "no horses: the header row is all the file holds"};
    }
    return std::nullopt;
  }

  std::string_view fileName;
  Race race;
  std::optional<HorseColumns> columns;
  long headerLine = 0;
  std::string warnings;
};

// Input is a std::string_view or a std::FILE*, whichever readCsv is given by the two rankHorses
// overloads.
template <typename Input>
BatchOutcome rankFrom(const RaceHeader& header, bool csv, std::string_view fileName, Input input) {
  RaceFromRows rows(fileName);
  // The tables are loaded and the header is copied in before any row is read; buildRankingLines
  // later reads the month days and the odds ladder from these tables.
  loadConstantTables(rows.race.tables);
  rows.race.header = header;
  std::optional<CsvStop> stop =
      readCsv(input, [&rows](const CsvRow& row) { return rows.take(row); });
  // No stop from the rows still leaves the checks for an empty or horseless file.
  if (!stop) {
    stop = rows.ended();
  }
  if (stop) {
    const std::string where = stop->line == 0
                                  ? std::string(PROGRAM) + ": " + std::string(fileName)
                                  : std::string(fileName) + ":" + std::to_string(stop->line);
    // A refused file gives nothing on standard output and one line on standard error.
    return {RANK_REFUSED, "", where + ": " + stop->message + "\n"};
  }

  Race& race = rows.race;
  // The horses are sorted before the lines are built, because the odds follow the rank order.
  sortHorses(race);
  buildRankingLines(race);
  std::string warnings;
  if (!raceDateGiven(race.header.raceDate)) {
    warnings = std::string(PROGRAM) + ": --date " + race.header.raceDate +
               ": warning: the race entry would ask for this date (none after 10/01/87); "
               "the layoffs are counted from it as it stands\n";
  }
  // The race-date warning comes before the row warnings.
  return {0, csv ? rankingCsv(race) : rankingText(race), warnings + rows.warnings};
}

}  // namespace

BatchOutcome rankHorses(const RaceHeader& header, bool csv, std::string_view fileName,
                        std::string_view text) {
  return rankFrom(header, csv, fileName, text);
}

BatchOutcome rankHorses(const RaceHeader& header, bool csv, std::string_view fileName,
                        std::FILE* input) {
  return rankFrom(header, csv, fileName, input);
}

int runRank(const RankRequest& request, const common::ProgramTexts& texts) {
  const auto header = raceHeaderFor(request);
  // A refused argument is answered as a command-line mistake before any file is opened.
  if (const auto* mistake = std::get_if<std::string>(&header)) {
    return common::answerWithoutTerminal({common::CommandRequest::Mistake, *mistake}, texts);
  }
  const bool standardInput = request.file == STANDARD_INPUT;
  std::FILE* input = standardInput ? stdin : std::fopen(request.file.c_str(), "rb");
  if (input == nullptr) {
    std::fprintf(stderr, "%s: %s: %s\n", std::string(PROGRAM).c_str(), request.file.c_str(),
                 std::strerror(errno));
    return RANK_REFUSED;
  }
  const BatchOutcome outcome =
      rankHorses(std::get<RaceHeader>(header), request.csv, request.file, input);
  // Standard input is never closed; only a file opened here is.
  if (!standardInput) {
    std::fclose(input);
  }
  // The warnings or the refusal line go out before the ranking, even when the status is 0.
  std::fputs(outcome.err.c_str(), stderr);
  if (outcome.status != 0) {
    return outcome.status;
  }
  return common::printOut(texts.name, outcome.out);
}

}  // namespace handicap
