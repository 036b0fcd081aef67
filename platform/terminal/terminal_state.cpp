#include "platform/terminal/terminal_state.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>

#include "platform/platform.h"
#include "platform/terminal/signal_watch.h"

namespace platform {

void showScreen(TerminalState& state) {
  if (!state.session.active) {
    return;
  }
  std::string out;
  renderScreen(out, state.shown, state.screen, state.session.settings);
  writeToTerminal(state.session, out);
}

void repaintAll(TerminalState& state) {
  const TerminalSize size = terminalSize(state.session);
  forgetShownScreen(state.shown, size.rows, size.columns);
}

void attendToSignals(TerminalState& state) {
  const SignalReport report = takeSignals();
  if (report.endingSignal != 0) {
    throw ProgramExit{128 + report.endingSignal};
  }
  if (report.stopAsked) {
    suspendProgram(state);
  } else if (report.continued) {
    // Stopped by someone else: whoever had the terminal meanwhile may have changed
    // its modes and screen, so the session starts again.
    endSession(state.session);
    startSession(state.session);
  }
  if (report.resized || report.continued) {
    repaintAll(state);
  }
}

void suspendProgram(TerminalState& state) {
  // A process group that is its session's own has no shell to continue it.
  if (getpgrp() == getsid(0)) {
    return;
  }
  endSession(state.session);
  letStopSignalStop(true);
  kill(0, SIGTSTP);  // the whole job: a parent waiting for us stops with us
  letStopSignalStop(false);
  forgetContinue();  // this continue is the one expected
  startSession(state.session);
  repaintAll(state);
}

InputWait waitForInput(TerminalState& state, int waitMilliseconds) {
  pollfd fds[2] = {{state.session.inputFd, POLLIN, 0}, {signalWakeFd(), POLLIN, 0}};
  const int ready = poll(fds, 2, waitMilliseconds);
  if (ready == 0) {
    return InputWait::TimePassed;
  }
  if (ready < 0) {
    return InputWait::Signal;  // interrupted before the wake-up byte was seen
  }
  if ((fds[1].revents & POLLIN) != 0) {
    clearSignalWake();
  }
  if (fds[0].revents != 0) {
    return InputWait::Input;
  }
  return InputWait::Signal;
}

void waitForSignal(int waitMilliseconds) {
  pollfd fd = {signalWakeFd(), POLLIN, 0};
  if (poll(&fd, 1, waitMilliseconds) > 0) {
    clearSignalWake();
  }
}

double steadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
