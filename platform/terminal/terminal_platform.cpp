#include "platform/terminal/terminal_platform.h"

// Placeholder until the ncursesw backend lands.
struct TerminalPlatform::Impl {};

TerminalPlatform::TerminalPlatform(const std::filesystem::path&) {
  throw TerminalUnavailable("the terminal backend is not built yet");
}

TerminalPlatform::~TerminalPlatform() = default;

Platform& TerminalPlatform::platform() { throw TerminalUnavailable("no terminal"); }
