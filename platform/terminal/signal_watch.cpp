/*
 * Installs handlers that only set atomic flags in one static record and write a byte to a
 * non-blocking pipe, so a poll() on the pipe's read end wakes and takeSignals() later collects and
 * clears the flags. Crash signals instead get a handler that, when armed, writes the prepared
 * reset bytes to the tty, restores the saved modes and passes the signal on to the earlier handler
 * or the default action. watchSignals must run before the rest. stopWatchingSignals disarms,
 * restores the earlier actions, closes the pipe and clears the flags.
 */
#include "platform/terminal/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

namespace platform {

namespace {

constexpr std::array<int, 5> ENDING_SIGNALS = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
constexpr std::array<int, 5> CRASH_SIGNALS = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::array<int, 3> OTHER_SIGNALS = {SIGWINCH, SIGTSTP, SIGCONT};
// Thirteen slots, one per signal in the three lists, indexing signals and previous alike.
constexpr std::size_t WATCHED = ENDING_SIGNALS.size() + CRASH_SIGNALS.size() + OTHER_SIGNALS.size();
constexpr std::size_t RESET_CAPACITY = 256;

// A signal handler can reach nothing but static storage; this is the one place
// that keeps state outside the objects the program passes around.
struct SignalState {
  std::atomic<int> endingSignal{0};
  std::atomic<bool> resized{false};
  std::atomic<bool> stopAsked{false};
  std::atomic<bool> continued{false};
  int wakeRead = -1;
  int wakeWrite = -1;
  std::array<int, WATCHED> signals{};
  std::array<struct sigaction, WATCHED> previous{};
  // For crashes, prepared beforehand so the handler only calls write and tcsetattr.
  std::atomic<bool> armed{false};
  int ttyFd = -1;
  termios modes{};
  std::array<char, RESET_CAPACITY> reset{};
  std::size_t resetLength = 0;
};

SignalState& state() {
  // Built on the first call, which watchSignals makes before installing any handler, so a handler
  // never runs the initialization.
  static SignalState instance;
  return instance;
}

void wake() {
  const char byte = 0;
  // A full pipe already wakes the reader.
  [[maybe_unused]] const ssize_t ignored = write(state().wakeWrite, &byte, 1);
}

void recordSignal(int sig) {
  // The write in wake() may change errno, and the interrupted code must see its own value again.
  const int savedErrno = errno;
  SignalState& s = state();
  switch (sig) {
    case SIGWINCH:
      s.resized = true;
      break;
    case SIGTSTP:
      s.stopAsked = true;
      break;
    case SIGCONT:
      s.continued = true;
      break;
    default: {
      int none = 0;
      // The exchange from 0 succeeds only while no ending signal is recorded, so SIGTERM after
      // SIGINT leaves SIGINT in place until takeSignals resets it to 0.
      s.endingSignal.compare_exchange_strong(none, sig);
    }
  }
  wake();
  errno = savedErrno;
}

const struct sigaction* previousAction(int sig) {
  SignalState& s = state();
  for (std::size_t i = 0; i < WATCHED; ++i) {
    if (s.signals[i] == sig) {
      return &s.previous[i];
    }
  }
  return nullptr;
}

void crashed(int sig, siginfo_t* info, void*) {
  SignalState& s = state();
  // exchange(false) lets only one crash write the reset, even if a second crash signal arrives
  // inside this handler.
  if (s.armed.exchange(false)) {
    [[maybe_unused]] const ssize_t ignored = write(s.ttyFd, s.reset.data(), s.resetLength);
    tcsetattr(s.ttyFd, TCSANOW, &s.modes);
  }
  // Hand the crash to whoever handled it before (the sanitizers report it), else to
  // the default action.
  const struct sigaction* before = previousAction(sig);
  if (before != nullptr) {
    sigaction(sig, before, nullptr);
  } else {
    signal(sig, SIG_DFL);
  }
  // A fault comes back by itself when the instruction runs again; a sent signal
  // must be raised again.
  if (info == nullptr || info->si_code <= 0) {
    raise(sig);
  }
}

void install(std::size_t slot, int sig, bool crash) {
  SignalState& s = state();
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  if (crash) {
    action.sa_sigaction = crashed;
    action.sa_flags = SA_SIGINFO;
  } else {
    action.sa_handler = recordSignal;
    // No SA_RESTART: a blocking wait must return to notice the signal.
    action.sa_flags = 0;
  }
  s.signals[slot] = sig;
  // The earlier action is kept both for stopWatchingSignals and for crashed to hand the signal on.
  sigaction(sig, &action, &s.previous[slot]);
}

}  // namespace

void watchSignals() {
  SignalState& s = state();
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    s.wakeRead = fds[0];
    s.wakeWrite = fds[1];
  }
  // Slots 0–4 hold the ending signals, 5–7 the others and 8–12 the crash signals.
  std::size_t slot = 0;
  for (const int sig : ENDING_SIGNALS)
    install(slot++, sig, false);
  for (const int sig : OTHER_SIGNALS)
    install(slot++, sig, false);
  for (const int sig : CRASH_SIGNALS)
    install(slot++, sig, true);
}

void stopWatchingSignals() {
  SignalState& s = state();
  disarmEmergencyReset();
  for (std::size_t i = 0; i < WATCHED; ++i) {
    sigaction(s.signals[i], &s.previous[i], nullptr);
  }
  for (int* fd : {&s.wakeRead, &s.wakeWrite}) {
    if (*fd >= 0) {
      close(*fd);
      *fd = -1;
    }
  }
  s.endingSignal = 0;
  s.resized = false;
  s.stopAsked = false;
  s.continued = false;
}

void armEmergencyReset(int ttyFd, const termios& modes, std::string_view resetBytes) {
  SignalState& s = state();
  // Cleared first so that a crash during the copy finds the handler unarmed rather than
  // half-written bytes.
  s.armed = false;
  s.ttyFd = ttyFd;
  s.modes = modes;
  // For example, 300 reset bytes are cut to their first 256.
  s.resetLength = std::min(resetBytes.size(), RESET_CAPACITY);
  std::memcpy(s.reset.data(), resetBytes.data(), s.resetLength);
  s.armed = true;
}

void disarmEmergencyReset() {
  state().armed = false;
}

SignalReport takeSignals() {
  SignalState& s = state();
  SignalReport report;
  // Each exchange reads and clears its flag in one step, so a signal that arrives between the read
  // and the clear is not lost.
  report.endingSignal = s.endingSignal.exchange(0);
  report.resized = s.resized.exchange(false);
  report.stopAsked = s.stopAsked.exchange(false);
  report.continued = s.continued.exchange(false);
  return report;
}

void forgetContinue() {
  state().continued = false;
}

int signalWakeFd() {
  return state().wakeRead;
}

void clearSignalWake() {
  char drain[64];
  // Reads 64 bytes at a time until a read comes back short. Because the pipe is non-blocking, an
  // empty pipe ends the loop with -1 rather than waiting.
  while (read(state().wakeRead, drain, sizeof drain) == static_cast<ssize_t>(sizeof drain)) {
  }
}

void letStopSignalStop(bool stop) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  if (stop) {
    action.sa_handler = SIG_DFL;
  } else {
    action.sa_handler = recordSignal;
  }
  sigaction(SIGTSTP, &action, nullptr);
}

int pendingEndingSignal() {
  // A plain load, so the record stays for takeSignals.
  return state().endingSignal.load();
}

void ignoreInterrupts(bool ignore) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  // These actions go in without touching previous, so stopWatchingSignals still restores what was
  // there before watchSignals.
  action.sa_handler = ignore ? SIG_IGN : recordSignal;
  for (const int sig : {SIGINT, SIGQUIT}) {
    sigaction(sig, &action, nullptr);
  }
}

}  // namespace platform
