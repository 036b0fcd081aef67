#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"

// What the prompt area (rows 22 and 23, columns 2-43) shows, as "line 1 / line 2"
// with the blanks around each line removed; " / line 2" only when line 2 has text.
std::string promptShown(const platform::TextScreen& screen);

// Every prompt the user saw when a key was read, in order; a prompt still standing
// at the next key is counted once.
struct PromptTrail {
  explicit PromptTrail(platform::HeadlessPlatform& headless);
  std::vector<std::string> prompts;
  std::string lastSeen;
};

// Down pressed that many times.
void pressDown(platform::HeadlessKeyboard& keyboard, int times);
