#pragma once

#include <string>
#include <string_view>

#include "enrol/order_record.h"
#include "platform/platform.h"

namespace enrol {

// The prompt area (rows 22 and 23 of the left part), the status line and the fee
// total of the order form.

inline constexpr int PROMPT_ROW_1 = 22;
inline constexpr int PROMPT_ROW_2 = 23;
inline constexpr int FEE_TOTAL_ROW = 17;
inline constexpr int FEE_TOTAL_COLUMN = 71;

// Clears the prompt area, beeps and shows the two lines in bright white on black;
// the cursor is hidden.
void showPrompt(platform::Platform& platform, std::string_view line1, std::string_view line2);
void clearPrompt(platform::TextScreen& screen);
// Blanks the message line the form engine leaves behind.
void clearStatusLine(platform::TextScreen& screen);

// Waits for Y or N in either case, ignoring every other key, and sets the yes and
// no flags of the order.
void readYesNo(platform::Keyboard& keyboard, OrderRecord& order);

// A money value in the picture "####.##".
std::string moneyText(float value);
void showFeeTotal(platform::TextScreen& screen, const OrderRecord& order);

}  // namespace enrol
