#pragma once

#include <filesystem>
#include <memory>

#include "platform/platform.h"
#include "platform/terminal/terminal_unavailable.h"

namespace platform {

// The real backend: sets the terminal up on construction (TerminalUnavailable when
// it cannot) and restores it on destruction, whatever way the program leaves.
class TerminalPlatform {
 public:
  // programDirectory: where the running program lives; companion programs are
  // looked up there first, then in the current directory.
  explicit TerminalPlatform(const std::filesystem::path& programDirectory);
  ~TerminalPlatform();
  TerminalPlatform(const TerminalPlatform&) = delete;
  TerminalPlatform& operator=(const TerminalPlatform&) = delete;

  Platform& platform();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
