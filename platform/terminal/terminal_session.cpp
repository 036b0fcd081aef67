#include "platform/terminal/terminal_session.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "platform/terminal/colour_capability.h"
#include "platform/terminal/signal_watch.h"
#include "platform/terminal/terminal_description.h"
#include "platform/terminal/terminal_unavailable.h"

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// Learns what the drawing needs to know about the terminal, and what must be sent
// to put it back.
void probeTerminal(TerminalSession& session) {
  const std::string term = environment("TERM");
  const TerminalDescription description = describeTerminal(term, session.ttyFd);
  if (!description.problem.empty()) {
    throw TerminalUnavailable(description.problem);
  }
  if (!description.canPlaceCursor) {
    throw TerminalUnavailable("terminal type \"" + term + "\" cannot place the cursor");
  }
  session.settings.colours = colourCapability(term, environment("COLORTERM"), description.colours);
  session.settings.backgroundColourErase = description.backgroundColourErase;
  session.settings.cursorShapes = !description.cursorShape.empty();
  session.resetBytes = "\x1b[0m";
  if (session.settings.cursorShapes) {
    session.resetBytes +=
        description.cursorShapeReset.empty() ? "\x1b[0 q" : description.cursorShapeReset;
  }
  session.resetBytes += "\x1b[?25h";
  session.emergencyBytes =
      session.resetBytes + description.keypadOff + description.alternateScreenOff;
}

}  // namespace

void openTerminal(TerminalSession& session) {
  std::setlocale(LC_ALL, "");
  session.settings.unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    throw TerminalUnavailable("standard input and output must be a terminal");
  }
  session.ttyFd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (session.ttyFd < 0) {
    throw TerminalUnavailable(std::string("cannot open the terminal: ") + std::strerror(errno));
  }
  try {
    probeTerminal(session);
  } catch (...) {
    closeTerminal(session);
    throw;
  }
  tcgetattr(session.ttyFd, &session.shellModes);
  session.ttyFile = fdopen(session.ttyFd, "r+");
  if (session.ttyFile == nullptr) {
    closeTerminal(session);
    throw TerminalUnavailable("cannot use the terminal");
  }
}

void closeTerminal(TerminalSession& session) {
  if (session.ttyFile != nullptr) {
    std::fclose(session.ttyFile);  // closes ttyFd with it
  } else if (session.ttyFd >= 0) {
    close(session.ttyFd);
  }
  session.ttyFile = nullptr;
  session.ttyFd = -1;
}

void startSession(TerminalSession& session) {
  // A child program or a stop may have left the tty in any state; curses keeps
  // what it finds as the modes to return to.
  tcsetattr(session.ttyFd, TCSANOW, &session.shellModes);
  session.curses = newterm(nullptr, session.ttyFile, session.ttyFile);
  if (session.curses == nullptr) {
    throw TerminalUnavailable("cannot set up the terminal");
  }
  raw();
  noecho();
  nonl();
  set_escdelay(ESCAPE_DELAY_MS);
  session.input = newpad(1, 1);
  keypad(session.input, TRUE);
  meta(session.input, TRUE);
  armEmergencyReset(session.ttyFd, session.shellModes, session.emergencyBytes);
  session.active = true;
}

void endSession(TerminalSession& session) {
  if (!session.active) {
    return;
  }
  disarmEmergencyReset();
  writeToTerminal(session, session.resetBytes);
  delwin(session.input);
  session.input = nullptr;
  endwin();
  delscreen(session.curses);
  session.curses = nullptr;
  session.active = false;
}

TerminalSize terminalSize(const TerminalSession& session) {
  winsize size{};
  if (ioctl(session.ttyFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    return {size.ws_row, size.ws_col};
  }
  return {LINES, COLS};
}

void noteTerminalSize(TerminalSession& session, TerminalSize size) {
  if (session.active) {
    resize_term(size.rows, size.columns);
  }
}

int readInputUnit(TerminalSession& session, int waitMilliseconds) {
  wtimeout(session.input, waitMilliseconds);
  const int unit = wgetch(session.input);
  return unit == ERR ? -1 : unit;
}

void writeToTerminal(const TerminalSession& session, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(session.ttyFd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return;  // a terminal that hung up takes nothing more
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}
