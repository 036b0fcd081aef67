/*
 * Provides the terminal backend's sound, clock, printer and launcher on the shared TerminalState.
 * Sound is only the bell. Sleep keeps attending to signals and showing the screen while it waits.
 * Launching hands the terminal to a companion program and takes it back afterwards, repainting
 * everything.
 */
#include "platform/terminal/terminal_services.h"

#include <termios.h>

#include <cmath>
#include <ctime>

#include "platform/terminal/companion_program.h"
#include "platform/terminal/print_command.h"
#include "platform/terminal/signal_watch.h"

namespace platform {

namespace {

void ringBell(TerminalState& state) {
  // No bell sounds while the session is ended (a companion has the terminal); otherwise bellDue
  // decides from the steady clock.
  if (state.session.active && bellDue(state.bell, steadySeconds())) {
    writeToTerminal(state.session, "\a");
  }
}

// The keys decoded and not taken, the start of a key still open, and what waits
// unread on the tty.
void dropTypedAhead(TerminalState& state) {
  state.keys.clear();
  state.decoder = KeyDecoderState{};
  // TCIFLUSH discards bytes the tty received but nobody read yet.
  tcflush(state.session.ttyFd, TCIFLUSH);
}

}  // namespace

void TerminalSound::tone(int hertz, double ticks) {
  // Any positive pitch and length rings the bell once; the pitch itself is not reproduced.
  if (hertz > 0 && ticks > 0) {
    ringBell(state_);
  }
}

void TerminalSound::beep() {
  ringBell(state_);
}

double TerminalClock::secondsOfDay() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // For 13:05:30.25 this gives 46800 + 300 + 30 + 0.25 = 47130.25.
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
         static_cast<double>(now.tv_nsec) / 1e9;
}

void TerminalClock::sleep(double seconds) {
  const double end = steadySeconds() + seconds;
  for (;;) {
    attendToSignals(state_);
    showScreen(state_);
    const double left = end - steadySeconds();
    if (left <= 0) {
      return;
    }
    // Rounding up keeps a tiny remainder from becoming a zero wait that spins: 0.0004 s left waits
    // 1 ms.
    waitForSignal(static_cast<int>(std::ceil(left * 1000.0)));
  }
}

TerminalPrinter::TerminalPrinter(const Files& files)
    : files_(files), command_(printCommandFromEnvironment()) {}

bool TerminalPrinter::print(std::string_view text) {
  if (!command_.empty()) {
    return printThroughCommand(command_, text);
  }
  return files_.append("enrol.prn", text);
}

LaunchResult TerminalLauncher::run(std::string_view program) {
  std::error_code error;
  // The error_code overload does not throw when the current directory cannot be read.
  const auto found =
      findCompanion(program, std::filesystem::current_path(error), state_.programDirectory);
  if (!found) {
    return LaunchResult::NotFound;
  }
  showScreen(state_);
  // The session ends only after the last drawing is shown. It restarts and everything is repainted
  // afterwards, since the companion may have drawn over it.
  endSession(state_.session);
  dropTypedAhead(state_);
  letStopSignalStop(true);  // a stop in the child stops us with it
  ignoreInterrupts(true);
  const LaunchResult result = runToEnd(*found);
  ignoreInterrupts(false);
  letStopSignalStop(false);
  forgetContinue();  // a stop meanwhile: the session starts afresh here anyway
  dropTypedAhead(state_);
  startSession(state_.session);
  repaintAll(state_);
  return result;
}

}  // namespace platform
