/*
 * Ranks the same input bytes twice through rankHorses, once as text and once as CSV, against one
 * race header built on the first call and kept. Both runs must agree on exit status and standard
 * error. The status then picks the check: 0 goes to brokenRanking, RANK_REFUSED to brokenRefusal,
 * and any other status fails at once. Each check returns an empty string when nothing is wrong,
 * otherwise the message handed to requireNothingBroken.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_check.h"
#include "handicap/batch/csv_reading.h"
#include "handicap/batch/race_arguments.h"
#include "handicap/batch/rank_race.h"
#include "handicap/batch/rank_report.h"
#include "handicap/core/ranking.h"

// Any bytes as a file of horses, ranked as text and as CSV: either both give the
// ranking, with nothing but warnings on standard error, or both give the same single
// line naming the fault and nothing on standard output.
namespace {

constexpr std::string_view FILE_NAME = "fuzz.csv";

// Counts newline characters only, so an unterminated last line is not counted: "a\nb" gives 1.
std::size_t linesIn(std::string_view text) {
  std::size_t lines = 0;
  for (const char c : text) {
    lines += c == '\n' ? 1 : 0;
  }
  return lines;
}

// Every line of standard error is a warning, and there is one at most per horse and
// one for the race.
std::string brokenWarnings(std::string_view err, std::size_t horses) {
  // Takes one line per pass, and each must end in '\n' and contain ": warning: ". With 3 horses,
  // up to 4 warning lines are allowed.
  std::size_t lines = 0;
  while (!err.empty()) {
    const std::size_t end = err.find('\n');
    if (end == std::string_view::npos) {
      return "standard error does not end its last line";
    }
    if (err.substr(0, end).find(": warning: ") == std::string_view::npos) {
      return "a ranking came with a line that is no warning: " + std::string(err.substr(0, end));
    }
    err.remove_prefix(end + 1);
    ++lines;
  }
  return lines > horses + 1 ? "more warnings than horses" : "";
}

std::string brokenRanking(const handicap::BatchOutcome& text, const handicap::BatchOutcome& csv) {
  // The title and the column header take two newlines, and each horse one more. So 5 newlines
  // means 3 horses, and at most 2 + MAX_HORSES newlines are allowed.
  if (!text.out.starts_with("Horse Rankings for ") || linesIn(text.out) < 3 ||
      linesIn(text.out) > 2 + handicap::MAX_HORSES) {
    return "the ranking is not a title, the column header and 1 to 16 lines";
  }
  const std::size_t horses = linesIn(text.out) - 2;
  // Starts just past the second newline, at the first horse's line, and then checks each line's
  // width up to its newline.
  std::size_t start = text.out.find('\n', text.out.find('\n') + 1) + 1;
  while (start < text.out.size()) {
    const std::size_t end = text.out.find('\n', start);
    if (end - start != handicap::RANKING_LINE_WIDTH) {
      return "a ranking line is not 74 characters wide";
    }
    start = end + 1;
  }
  // The CSV ranking reads back as a header and one row of 11 values per horse.
  std::size_t rows = 0;
  std::string broken;
  // readCsv calls this for every row, header included; returning no stop keeps it reading, so rows
  // counts every row even after a bad one is recorded.
  const auto stop = handicap::readCsv(csv.out, [&](const handicap::CsvRow& row) {
    if (row.values.size() != 11) {
      broken = "a CSV row of the ranking does not have 11 values";
    }
    ++rows;
    return std::optional<handicap::CsvStop>();
  });
  if (stop) {
    return "the CSV ranking does not read back: " + stop->message;
  }
  if (!broken.empty()) {
    return broken;
  }
  // The header is one of the rows, hence horses + 1.
  if (rows != horses + 1 || !csv.out.starts_with(handicap::RANKING_CSV_COLUMNS)) {
    return "the CSV ranking has not the header and a row per horse";
  }
  return brokenWarnings(text.err, horses);
}

std::string brokenRefusal(const handicap::BatchOutcome& outcome) {
  if (!outcome.out.empty()) {
    return "a refused file wrote to standard output";
  }
  if (linesIn(outcome.err) != 1 || !outcome.err.ends_with('\n')) {
    return "a refused file gave other than one line: " + outcome.err;
  }
  // The refusal may start with the file name and a colon, or with the same name after a "handicap:
  // " prefix.
  if (!outcome.err.starts_with(std::string(FILE_NAME) + ":") &&
      !outcome.err.starts_with("handicap: " + std::string(FILE_NAME) + ": ")) {
    return "the line does not name the file: " + outcome.err;
  }
  return "";
}

handicap::RaceHeader fuzzRace() {
  handicap::RankRequest request;
  request.date = "02/22/91";
  request.track = "FUZZ DOWNS";
  request.race = "7";
  return std::get<handicap::RaceHeader>(handicap::raceHeaderFor(request));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const handicap::RaceHeader race = fuzzRace();
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const handicap::BatchOutcome text = handicap::rankHorses(race, false, FILE_NAME, file);
  const handicap::BatchOutcome csv = handicap::rankHorses(race, true, FILE_NAME, file);
  // Both runs read the same bytes and differ only in output format, so any difference in status or
  // error text counts as a fault.
  if (text.status != csv.status || text.err != csv.err) {
    requireNothingBroken("the text and the CSV ranking disagree: " + text.err + " / " + csv.err);
  }
  if (text.status == 0) {
    requireNothingBroken(brokenRanking(text, csv));
  } else if (text.status == handicap::RANK_REFUSED) {
    requireNothingBroken(brokenRefusal(text));
  } else {
    requireNothingBroken("exit status " + std::to_string(text.status));
  }
  return 0;
}
