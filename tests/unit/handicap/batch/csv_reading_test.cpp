/*
 * Tests readCsv on text and on an open file. readCsv hands each row to a taker with its values and
 * the line the row begins on. It returns a CsvStop with a line and a message when a quote is
 * misplaced or left open, a row is too long, the file cannot be read, or the taker returns one.
 * readAll collects every row with a taker that never stops.
 */
#include "handicap/batch/csv_reading.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The rows handed over, and the stop if reading ended early.
struct Read {
  std::vector<handicap::CsvRow> rows;
  std::optional<handicap::CsvStop> stop;
};

Read readAll(std::string_view text) {
  Read read;
  read.stop = handicap::readCsv(text, [&read](const handicap::CsvRow& row) {
    read.rows.push_back(row);
    return std::optional<handicap::CsvStop>();
  });
  return read;
}

using Values = std::vector<std::string>;

TEST(ReadCsv, TakesQuotedValuesWithCommasQuotesAndLineBreaks) {
  // The comma inside quotes stays in "b, c", and the doubled quotes become one. The second row's
  // first value holds a line break, its middle value is empty, and its quoted third value keeps
  // its blanks.
  const Read read = readAll("a,\"b, c\",\"say \"\"hi\"\"\"\n\"two\nlines\",,\" kept \"\n");
  ASSERT_FALSE(read.stop) << read.stop->message;
  ASSERT_EQ(read.rows.size(), 2U);
  EXPECT_EQ(read.rows[0].values, (Values{"a", "b, c", "say \"hi\""}));
  EXPECT_EQ(read.rows[1].values, (Values{"two\nlines", "", " kept "}));
}

TEST(ReadCsv, DropsBlanksAroundUnquotedValues) {
  // Blanks and tabs at the ends of unquoted values are dropped, but the blank inside "a b" stays.
  const Read read = readAll("  a b ,\tc\t\n");
  ASSERT_EQ(read.rows.size(), 1U);
  EXPECT_EQ(read.rows[0].values, (Values{"a b", "c"}));
}

TEST(ReadCsv, NumbersEachRowByTheLineItBeginsOn) {
  // LF, CR LF and lone CR all end a line; blank lines and a line break inside quotes
  // are counted; a byte order mark is no part of the first value.
  const Read read = readAll("\xEF\xBB\xBFh1,h2\r\n\r\n  \n\"x\ny\",1\rlast,2");
  ASSERT_FALSE(read.stop);
  ASSERT_EQ(read.rows.size(), 3U);
  EXPECT_EQ(read.rows[0].values, (Values{"h1", "h2"}));
  EXPECT_EQ(read.rows[0].line, 1);
  EXPECT_EQ(read.rows[1].line, 4);
  EXPECT_EQ(read.rows[2].line, 6);
  EXPECT_EQ(read.rows[2].values, (Values{"last", "2"}));
}

TEST(ReadCsv, StopsAtTheRowOfAMisplacedOrOpenQuote) {
  const struct {
    std::string text;
    long line;
    std::string message;
    std::size_t rowsBefore;
  } cases[] = {
      {"a,b\nc\"d,e\n", 2, "a misplaced quote: quote a value whole and double the quotes inside it",
       1},
      {"a,b\n\"c\"d,e\n", 2,
       "a misplaced quote: quote a value whole and double the quotes inside it", 1},
      {"a,b\n\n\"open,\nstill open\n", 3, "a quoted value is not closed", 1},
  };
  for (const auto& c : cases) {
    const Read read = readAll(c.text);
    ASSERT_TRUE(read.stop) << c.text;
    EXPECT_EQ(read.stop->line, c.line) << c.text;
    EXPECT_EQ(read.stop->message, c.message) << c.text;
    EXPECT_EQ(read.rows.size(), c.rowsBefore) << c.text;
  }
}

TEST(ReadCsv, StopsAtARowTooLongToBeOne) {
  const std::string text = "a\n\nb" + std::string(handicap::MAX_CSV_ROW_BYTES, 'x') + "\nnever\n";
  const Read read = readAll(text);
  ASSERT_TRUE(read.stop);
  EXPECT_EQ(read.stop->line, 3);
  EXPECT_EQ(read.stop->message, "the row is longer than 65536 bytes");
  EXPECT_EQ(read.rows.size(), 1U);
}

TEST(ReadCsv, EndsWhereTheTakerStops) {
  int taken = 0;
  // The taker stops on the row "2", so the row "3" is never handed to it. Its own stop is returned
  // unchanged.
  const auto stop = handicap::readCsv("1\n2\n3\n", [&taken](const handicap::CsvRow& row) {
    ++taken;
    return row.values[0] == "2"
               ? std::optional<handicap::CsvStop>(handicap::CsvStop{row.line, "enough"})
               : std::nullopt;
  });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->line, 2);
  EXPECT_EQ(stop->message, "enough");
  EXPECT_EQ(taken, 2);
}

TEST(ReadCsv, ReadsAFileAsItReadsItsText) {
  // Longer than one chunk of the reading, with a value across the chunks' border.
  std::string text = "\xEF\xBB\xBFname,number\n";
  // The header plus 400 rows gives 401 rows. Each row has a quoted comma and ends in CR LF.
  for (int row = 1; row <= 400; ++row) {
    text += "\"horse, " + std::to_string(row) + "\"," + std::to_string(row) + "\r\n";
  }
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fwrite(text.data(), 1, text.size(), file);
  // The file is written and then rewound, so readCsv reads it from the start.
  std::rewind(file);
  std::vector<handicap::CsvRow> fromFile;
  const auto stop = handicap::readCsv(file, [&fromFile](const handicap::CsvRow& row) {
    fromFile.push_back(row);
    return std::optional<handicap::CsvStop>();
  });
  std::fclose(file);
  EXPECT_FALSE(stop);
  const Read fromText = readAll(text);
  ASSERT_EQ(fromFile.size(), 401U);
  for (std::size_t i = 0; i < fromFile.size(); ++i) {
    EXPECT_EQ(fromFile[i].values, fromText.rows[i].values);
    // No value spans lines here, so row i begins on line i + 1.
    EXPECT_EQ(fromFile[i].line, static_cast<long>(i) + 1);
  }
}

TEST(ReadCsv, NamesAFileThatCannotBeRead) {
  // A folder opens for reading, but reading it fails.
  std::FILE* folder = std::fopen("/", "rb");
  ASSERT_NE(folder, nullptr);
  const auto stop = handicap::readCsv(
      folder, [](const handicap::CsvRow&) { return std::optional<handicap::CsvStop>(); });
  std::fclose(folder);
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->line, 0);
  EXPECT_EQ(stop->message, "Is a directory");
}

}  // namespace
