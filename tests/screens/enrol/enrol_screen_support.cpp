/*
 * Reads the prompt area of the order screen and records each prompt the user faced by hooking the
 * headless keyboard's read callback.
 */
#include "enrol_screen_support.h"

namespace {

// Strips only spaces; a line of nothing but spaces gives an empty string.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    return "";
  }
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string promptLine(const platform::TextScreen& screen, int row) {
  return trimmed(screen.rowText(row).substr(3, 42));  // after the 3-byte frame character
}

}  // namespace

std::string promptShown(const platform::TextScreen& screen) {
  const std::string line1 = promptLine(screen, 22);
  const std::string line2 = promptLine(screen, 23);
  return line2.empty() ? line1 : line1 + " / " + line2;
}

PromptTrail::PromptTrail(platform::HeadlessPlatform& headless) {
  // The callback captures this and headless, so a PromptTrail must not be moved and must not
  // outlive headless.
  headless.keyboard.onRead = [this, &headless](platform::Key) {
    const std::string prompt = promptShown(headless.screen);
    if (!prompt.empty() && prompt != lastSeen) {
      prompts.push_back(prompt);
    }
    // lastSeen is reset even to empty, so a prompt that goes away and comes back, like the print
    // question asked twice, is recorded again.
    lastSeen = prompt;
  };
}

void pressDown(platform::HeadlessKeyboard& keyboard, int times) {
  for (int i = 0; i < times; ++i) {
    keyboard.scriptKey(platform::keys::DOWN);
  }
}
