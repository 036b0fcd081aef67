#pragma once

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/terminal/terminal_state.h"

namespace platform {

// Every tone and beep rings the terminal bell, once per burst; nothing waits.
class TerminalSound : public Sound {
 public:
  explicit TerminalSound(TerminalState& state) : state_(state) {}
  void tone(int hertz, double ticks) override;
  void beep() override;

 private:
  TerminalState& state_;
};

// Local time of day; sleeping shows the screen first and still answers signals.
class TerminalClock : public Clock {
 public:
  explicit TerminalClock(TerminalState& state) : state_(state) {}
  double secondsOfDay() override;
  void sleep(double seconds) override;

 private:
  TerminalState& state_;
};

// The line printer is the file "enrol.prn", only ever added to, or the print
// command the environment names when it names one.
class TerminalPrinter : public Printer {
 public:
  explicit TerminalPrinter(const Files& files);
  bool print(std::string_view text) override;

 private:
  const Files& files_;
  std::vector<std::string> command_;
};

// Runs a companion program with the terminal handed over to it. Keys typed ahead
// are dropped before it starts and again when it ends: they were meant for a screen
// that is no longer there.
class TerminalLauncher : public Launcher {
 public:
  explicit TerminalLauncher(TerminalState& state) : state_(state) {}
  LaunchResult run(std::string_view program) override;

 private:
  TerminalState& state_;
};

}  // namespace platform
