#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace handicap {

// One row of a CSV text and the line it begins on, counted from 1.
struct CsvRow {
  long line = 0;
  std::vector<std::string> values;
};

// Why a reading stopped: the line of the row at fault, or 0 when the fault is not a
// row's (the file could not be read), and what is wrong.
struct CsvStop {
  long line = 0;
  std::string message;
};

// Takes the rows one by one; a stop it returns ends the reading.
using CsvRowTaker = std::function<std::optional<CsvStop>(const CsvRow&)>;

// The longest row read: far more than any row of the files this program reads, and a
// bound on what a file that is no CSV at all can make it hold.
inline constexpr std::size_t MAX_CSV_ROW_BYTES = 65536;

// Reads CSV as RFC 4180 writes it: values separated by commas; a value in double
// quotes may hold commas, line breaks and doubled quotes; rows end in LF, CR LF or
// CR. Blanks and tabs around an unquoted value are dropped, blank lines skipped and
// a UTF-8 byte order mark at the start ignored. A quote anywhere else, a quoted value
// left open or a row longer than MAX_CSV_ROW_BYTES stops the reading, as does the
// taker; the stop is returned. Rows before it have been taken.
std::optional<CsvStop> readCsv(std::string_view text, const CsvRowTaker& take);

// The same from a file, read to its end unless something stops it.
std::optional<CsvStop> readCsv(std::FILE* input, const CsvRowTaker& take);

}  // namespace handicap
