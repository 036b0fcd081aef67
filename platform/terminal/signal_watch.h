#pragma once

#include <termios.h>

#include <string_view>

namespace platform {

// The signals the terminal backend cares about. Handlers only record a signal (and
// wake whoever waits); the program acts on it the next time it waits. Crash
// signals are the exception: their handler puts the terminal back at once.

struct SignalReport {
  int endingSignal = 0;  // SIGINT, SIGTERM, SIGHUP, SIGQUIT or SIGPIPE: time to end
  bool resized = false;
  bool stopAsked = false;  // SIGTSTP
  bool continued = false;  // SIGCONT: the terminal may have been used meanwhile
};

// Installs the handlers for one terminal. Pre: not already watching.
void watchSignals();
// Puts the handlers that were there before back.
void stopWatchingSignals();

// What a crash writes to the terminal, and the terminal modes it puts back; armed
// while the program owns the terminal.
void armEmergencyReset(int ttyFd, const termios& modes, std::string_view resetBytes);
void disarmEmergencyReset();

// The signals recorded since the last call; the record is cleared. No system call.
SignalReport takeSignals();

// Drops a recorded SIGCONT (after a stop of our own, which handles it itself).
void forgetContinue();

// Readable once a signal has come, for poll(); clearSignalWake() empties it, and is
// called only when poll() found it readable.
int signalWakeFd();
void clearSignalWake();

// The ending signal recorded and not yet taken, or 0; the record stays.
int pendingEndingSignal();

// SIGTSTP either stops the program outright (while a child program has the
// terminal, so that the whole job stops together) or is only recorded.
void letStopSignalStop(bool stop);

// While a companion program has the terminal, SIGINT and SIGQUIT (Ctrl+C and
// Ctrl+\ there) are ignored, as system() does, so that they end only the companion;
// false puts the recording back. A child started meanwhile must restore the defaults.
void ignoreInterrupts(bool ignore);

}  // namespace platform
