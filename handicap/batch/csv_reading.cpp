/*
 * Feeds CSV text one byte at a time into a strict libcsv parser, keeping line numbers and a
 * per-row byte count beside it. libcsv calls takeValue for each value and endRow at each row's
 * end, and endRow hands the gathered values to the taker. The first stop, from the parser, the
 * byte limit or the taker, is kept and ends all further feeding.
 */
#include "handicap/batch/csv_reading.h"

#include <csv.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace handicap {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool isBlankOrLineEnd(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The parser fed one byte at a time, so that each row knows the line it begins on.
class CsvReading {
 public:
  // take_ holds a reference, so the taker must outlive the reading, as it does in both readCsv.
  explicit CsvReading(const CsvRowTaker& take) : take_(take) {
    csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
  }
  ~CsvReading() { csv_free(&parser_); }
  CsvReading(const CsvReading&) = delete;
  CsvReading& operator=(const CsvReading&) = delete;

  // False once the reading has stopped.
  bool feed(std::string_view bytes) {
    // The mark is dropped only from the first chunk fed.
    if (atStart_) {
      atStart_ = false;
      if (bytes.starts_with(BYTE_ORDER_MARK)) {
        bytes.remove_prefix(BYTE_ORDER_MARK.size());
      }
    }
    for (const char c : bytes) {
      if (!feedByte(c)) {
        return false;
      }
    }
    return true;
  }

  std::optional<CsvStop> finish() {
    // With CSV_STRICT_FINI, csv_fini fails on a quoted value still open. It also ends a last row
    // that lacks a line end, through endRow. It is skipped once a stop is set.
    if (!stop_ && csv_fini(&parser_, takeValue, endRow, this) != 0) {
      stop_ = CsvStop{rowLine_, "a quoted value is not closed"};
    }
    return stop_;
  }

  void fail(CsvStop stop) { stop_ = std::move(stop); }

 private:
  // A row begins at its first byte that is not a blank or line end, so leading blank lines neither
  // count toward the limit nor set the row's line; "\n\n a" gives a row line of 3.
  bool feedByte(char c) {
    if (betweenRows_ && !isBlankOrLineEnd(c)) {
      betweenRows_ = false;
      rowLine_ = line_;
      rowBytes_ = 0;
    }
    if (!betweenRows_ && ++rowBytes_ > MAX_CSV_ROW_BYTES) {
      stop_ = CsvStop{rowLine_,
                      "the row is longer than " + std::to_string(MAX_CSV_ROW_BYTES) + " bytes"};
      return false;
    }
    // csv_parse returns the number of bytes it took, so anything but 1 is a parse fault. A stop
    // the taker already set in endRow during this call is kept instead.
    if (csv_parse(&parser_, &c, 1, takeValue, endRow, this) != 1 && !stop_) {
      stop_ = CsvStop{rowLine_, csv_error(&parser_) == CSV_EPARSE
                                    ? "a misplaced quote: quote a value whole and double "
                                      "the quotes inside it"
                                    : csv_strerror(csv_error(&parser_))};
    }
    // A CR LF pair ends one line, as do a lone CR and a lone LF.
    if (c == '\r' || (c == '\n' && !afterCarriageReturn_)) {
      ++line_;
    }
    afterCarriageReturn_ = c == '\r';
    return !stop_;
  }

  static void takeValue(void* value, std::size_t size, void* reading) {
    static_cast<CsvReading*>(reading)->values_.emplace_back(static_cast<const char*>(value), size);
  }

  static void endRow(int, void* data) {
    auto& reading = *static_cast<CsvReading*>(data);
    if (!reading.stop_) {
      reading.stop_ = reading.take_(CsvRow{reading.rowLine_, reading.values_});
    }
    reading.values_.clear();
    reading.betweenRows_ = true;
  }

  const CsvRowTaker& take_;
  csv_parser parser_{};
  std::optional<CsvStop> stop_;
  std::vector<std::string> values_;
  long line_ = 1;
  long rowLine_ = 1;
  std::size_t rowBytes_ = 0;
  bool atStart_ = true;
  bool betweenRows_ = true;
  bool afterCarriageReturn_ = false;
};

}  // namespace

std::optional<CsvStop> readCsv(std::string_view text, const CsvRowTaker& take) {
  CsvReading reading(take);
  reading.feed(text);
  return reading.finish();
}

std::optional<CsvStop> readCsv(std::FILE* input, const CsvRowTaker& take) {
  CsvReading reading(take);
  std::array<char, 4096> chunk{};
  for (;;) {
    // fread fills the chunk unless the file ends, so a byte order mark comes whole.
    const std::size_t size = std::fread(chunk.data(), 1, chunk.size(), input);
    if (!reading.feed(std::string_view(chunk.data(), size))) {
      break;
    }
    if (size < chunk.size()) {
      if (std::ferror(input)) {
        reading.fail(CsvStop{0, std::strerror(errno)});
      }
      break;
    }
  }
  return reading.finish();
}

}  // namespace handicap
