#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/text_screen.h"

// Assertions on the cell grid: text as UTF-8 from a cell on, runs of one attribute, and
// the whole grid for before-and-after comparisons.

// The characters of length cells from (row, column), as UTF-8.
inline std::string screenText(const platform::TextScreen& screen, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) {
    text += platform::cp437ToUtf8(screen.cell(row, c).character);
  }
  return text;
}

// Passes when the cells from (row, column) show the expected UTF-8 text, one character
// per cell.
inline ::testing::AssertionResult rowTextAt(const platform::TextScreen& screen, int row, int column,
                                            std::string_view expected) {
  int characters = 0;
  for (const char byte : expected) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
      ++characters;
    }
  }
  const std::string actual = screenText(screen, row, column, characters);
  if (actual == expected) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "row " << row << " from column " << column << "\n  expected |" << expected
         << "|\n  actual   |" << actual << "|\n  whole row |" << screen.rowText(row) << "|";
}

// Passes when length cells from (row, column) all have the attribute.
inline ::testing::AssertionResult attributeRunAt(const platform::TextScreen& screen, int row,
                                                 int column, int length, std::uint8_t attribute) {
  for (int c = column; c < column + length; ++c) {
    const int actual = screen.cell(row, c).attribute;
    if (actual != attribute) {
      return ::testing::AssertionFailure()
             << "row " << row << " column " << c << ": attribute " << actual << ", expected "
             << static_cast<int>(attribute) << " for columns " << column << "-"
             << column + length - 1;
    }
  }
  return ::testing::AssertionSuccess();
}

// Every cell of the grid, row by row, for comparing two moments.
inline std::vector<platform::Cell> allCells(const platform::TextScreen& screen) {
  return screen.readBlock(1, 1, platform::SCREEN_ROWS, platform::SCREEN_COLUMNS).cells;
}

// Passes when the grid equals an earlier copy; names the first cells that differ.
inline ::testing::AssertionResult sameCells(const std::vector<platform::Cell>& expected,
                                            const platform::TextScreen& screen) {
  const std::vector<platform::Cell> actual = allCells(screen);
  std::ostringstream differences;
  int count = 0;
  for (std::size_t i = 0; i < actual.size() && i < expected.size(); ++i) {
    if (!(actual[i] == expected[i]) && count++ < 5) {
      differences << " (" << i / platform::SCREEN_COLUMNS + 1 << ","
                  << i % platform::SCREEN_COLUMNS + 1 << ")";
    }
  }
  if (count == 0 && actual.size() == expected.size()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << count << " cells differ, first at" << differences.str();
}
