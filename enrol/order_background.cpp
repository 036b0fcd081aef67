/*
 * Builds the order form's background as 24 rows of 80 characters and writes them to the screen.
 * orderBackgroundRows starts each row from a builder: a full rule, an open row, a row split by the
 * panel line at column 44, a panel divider or the bottom of the left part. It then overwrites
 * captions, product lines and the maker's address in place with put and putChar, which take
 * 1-based columns. drawOrderBackground clears the screen in bright white on black and writes the
 * rows from column 1, one per screen row.
 */
#include "enrol/order_background.h"

#include <string_view>

#include "enrol/maker.h"
#include "enrol/products.h"

namespace enrol {

namespace {

// The frame, in code page 437.
constexpr char TOP_LEFT = static_cast<char>(201);
constexpr char TOP_RIGHT = static_cast<char>(187);
constexpr char BOTTOM_LEFT = static_cast<char>(200);
constexpr char BOTTOM_RIGHT = static_cast<char>(188);
constexpr char HORIZONTAL = static_cast<char>(205);
constexpr char VERTICAL = static_cast<char>(186);
constexpr char LEFT_T = static_cast<char>(204);
constexpr char RIGHT_T = static_cast<char>(185);
constexpr char TOP_T = static_cast<char>(203);
constexpr char BOTTOM_T = static_cast<char>(202);

constexpr int PANEL_COLUMN = 44;  // the line between the left part and the right panel
constexpr int PRODUCT_ROW = 10;

// Overwrites text.size() characters from a 1-based column; the text must end by column 80, or the
// row grows past 80 characters.
void put(std::string& row, int column, std::string_view text) {
  row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

void putChar(std::string& row, int column, char c) {
  // The column must lie in 1 to 80; no bounds are checked.
  row[static_cast<std::size_t>(column - 1)] = c;
}

std::string ruleRow(char left, char right) {
  std::string row(platform::SCREEN_COLUMNS, HORIZONTAL);
  putChar(row, 1, left);
  putChar(row, platform::SCREEN_COLUMNS, right);
  return row;
}

std::string openRow() {
  std::string row(platform::SCREEN_COLUMNS, ' ');
  putChar(row, 1, VERTICAL);
  putChar(row, platform::SCREEN_COLUMNS, VERTICAL);
  return row;
}

std::string panelRow() {
  std::string row = openRow();
  putChar(row, PANEL_COLUMN, VERTICAL);
  return row;
}

// A divider of the right panel only.
std::string panelDividerRow() {
  std::string row = openRow();
  // The divider runs from column 45 to 79, between the T joints at 44 and 80.
  for (int column = PANEL_COLUMN + 1; column < platform::SCREEN_COLUMNS; ++column) {
    putChar(row, column, HORIZONTAL);
  }
  putChar(row, PANEL_COLUMN, LEFT_T);
  putChar(row, platform::SCREEN_COLUMNS, RIGHT_T);
  return row;
}

// The bottom of the left part; the panel goes on to the foot of the screen.
std::string leftPartBottomRow() {
  std::string row = openRow();
  // The rule runs from column 2 to 43, closing the left part at the panel line.
  for (int column = 2; column < PANEL_COLUMN; ++column) {
    putChar(row, column, HORIZONTAL);
  }
  putChar(row, 1, LEFT_T);
  putChar(row, PANEL_COLUMN, RIGHT_T);
  return row;
}

}  // namespace

std::array<std::string, BACKGROUND_ROWS> orderBackgroundRows() {
  std::array<std::string, BACKGROUND_ROWS> rows;
  auto row = [&rows](int number) -> std::string& { return rows[number - 1]; };

  row(1) = ruleRow(TOP_LEFT, TOP_RIGHT);
  row(2) = openRow();
  put(row(2), 20, "Corvane Software Registration Form");
  row(3) = ruleRow(LEFT_T, RIGHT_T);
  row(4) = openRow();
  put(row(4), 3, "To register your software, please fill in the form below. When you're");
  row(5) = openRow();
  put(row(5), 3, "finished, hit ESC to print your registration form or return to the menu.");
  row(6) = ruleRow(LEFT_T, RIGHT_T);
  // This T joint opens the panel line that rows 7 to 23 carry down.
  putChar(row(6), PANEL_COLUMN, TOP_T);
  for (int number = 7; number <= 23; ++number) {
    row(number) = panelRow();
  }
  // These rows replace plain panel rows after the loop; the captions come later, so "City:" lands
  // on the divider row 9.
  row(9) = panelDividerRow();
  row(18) = panelDividerRow();
  row(21) = leftPartBottomRow();
  row(24) = ruleRow(BOTTOM_LEFT, BOTTOM_RIGHT);
  // The bottom T closes the panel line at column 44.
  putChar(row(24), PANEL_COLUMN, BOTTOM_T);

  put(row(7), 3, "Name:");
  put(row(8), 3, "Addr:");
  put(row(9), 3, "City:");
  put(row(10), 3, "State:");
  put(row(11), 3, "Zip:");
  put(row(11), 19, "Country:");
  put(row(13), 3, "Type of Disk:  ( ) 5.25   ( ) 3.5");
  put(row(15), 3, "Payment by ( ) Check/MO ( ) Visa ( ) MC");
  put(row(17), 3, "Card No:");
  for (int column : {16, 21, 26}) {
    putChar(row(17), column, '-');
  }
  put(row(19), 3, "Expiration Date:");
  putChar(row(19), 22, '/');

  put(row(7), 46, "Please put an X in the box for");
  put(row(8), 46, "each program you wish to register.");
  // Product i goes on row 10 + i; the cast to int drops any cents from the price shown.
  for (int i = 0; i < PRODUCT_COUNT; ++i) {
    put(row(PRODUCT_ROW + i), 48, PRODUCTS[i].name);
    put(row(PRODUCT_ROW + i), 67, "$" + std::to_string(static_cast<int>(PRODUCTS[i].price)));
  }
  put(row(17), 46, "Total Registration Fee: $");
  // "Total Registration Fee: $" spans columns 46 to 70, so the point sits four columns after the
  // '$'.
  putChar(row(17), 75, '.');
  put(row(19), 46, "Send Your Registration Form To:");
  put(row(20), 50, MAKER_NAME);
  put(row(21), 48, MAKER_SCREEN_LINE_1);
  put(row(22), 48, MAKER_SCREEN_LINE_2);
  put(row(23), 48, MAKER_SCREEN_LINE_3);
  return rows;
}

void drawOrderBackground(platform::TextScreen& screen) {
  screen.setColours(15, 0);
  screen.clear();
  const auto rows = orderBackgroundRows();
  for (int number = 1; number <= BACKGROUND_ROWS; ++number) {
    // Row number n is written at screen row n, column 1.
    screen.moveCursor(number, 1);
    screen.writeText(rows[number - 1]);
  }
}

}  // namespace enrol
