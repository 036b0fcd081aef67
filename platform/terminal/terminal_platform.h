#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/platform.h"

// No usable terminal (standard input or output not a terminal, or an unknown TERM).
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The real backend: sets the terminal up on construction and restores it on
// destruction, whatever way the program leaves.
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
