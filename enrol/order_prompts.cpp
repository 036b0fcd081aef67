/*
 * Draws the order screen's two-line prompt area, its status line and its fee total, and reads
 * yes/no answers into the order. showPrompt always clears the area first, so a shorter prompt
 * never leaves the tail of a longer one. clearPrompt restores the normal colours before blanking
 * 42 cells from column 2 on both rows.
 */
#include "enrol/order_prompts.h"

#include <algorithm>
#include <cstdio>

#include "common/text_rules.h"
#include "platform/screen_routines.h"

namespace enrol {

namespace {

constexpr int PROMPT_WIDTH = 42;

// The prompt column rule; an empty line counts as two characters wide.
int promptColumn(std::string_view line) {
  // A 10-character line starts at (42-10)/2 = 16. An empty line gives (42-2)/2 = 20.
  const double length = line.empty() ? 2.0 : static_cast<double>(line.size());
  return static_cast<int>(std::max(1L, common::intDown((PROMPT_WIDTH - length) / 2)));
}

}  // namespace

void showPrompt(platform::Platform& platform, std::string_view line1, std::string_view line2) {
  platform::TextScreen& screen = platform.screen;
  clearPrompt(screen);
  screen.setColours(15, 0);
  platform.sound.beep();
  screen.moveCursor(PROMPT_ROW_1, promptColumn(line1));
  screen.writeText(line1);
  screen.moveCursor(PROMPT_ROW_2, promptColumn(line2));
  screen.writeText(line2);
  screen.showCursor(false);
}

void clearPrompt(platform::TextScreen& screen) {
  const std::string blanks(PROMPT_WIDTH, ' ');
  screen.setColours(7, 0);
  screen.moveCursor(PROMPT_ROW_1, 2);
  screen.writeText(blanks);
  screen.moveCursor(PROMPT_ROW_2, 2);
  screen.writeText(blanks);
}

void clearStatusLine(platform::TextScreen& screen) {
  screen.setColours(7, 0);
  screen.moveCursor(platform::MESSAGE_ROW, 1);
  screen.writeText(platform::blankLine);
}

void readYesNo(platform::Keyboard& keyboard, OrderRecord& order) {
  // yes and no are always each other's opposite after a read.
  order.yes = platform::waitYesNoKey(keyboard) == 'Y';
  order.no = !order.yes;
}

std::string moneyText(float value) {
  char text[32];
  // 30 becomes "  30.00". printf widens values of 10000 and over past seven characters.
  std::snprintf(text, sizeof text, "%7.2f", static_cast<double>(value));
  return text;
}

void showFeeTotal(platform::TextScreen& screen, const OrderRecord& order) {
  screen.setColours(0, 7);
  screen.moveCursor(FEE_TOTAL_ROW, FEE_TOTAL_COLUMN);
  screen.writeText(moneyText(order.feeTotal));
}

}  // namespace enrol
