#include "platform/terminal/terminal_session.h"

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

namespace platform {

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
  session.enterBytes = description.alternateScreenOn;
  session.leaveBytes = description.alternateScreenOff;
  session.emergencyBytes = session.resetBytes + session.leaveBytes;
  session.fallbackRows = description.lineCount > 0 ? description.lineCount : 24;
  session.fallbackColumns = description.columnCount > 0 ? description.columnCount : 80;
}

// The modes the program runs in: every key as it is typed, nothing echoed, Ctrl+C
// and Ctrl+Z as plain characters (the program acts on them itself), and no change
// to what is sent (the writer never sends a line feed).
termios rawModes(const termios& shell) {
  termios raw = shell;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag = (raw.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

}  // namespace

void openTerminal(TerminalSession& session) {
  // Only the character set: numbers keep their decimal point whatever the locale,
  // and the other categories are not loaded at all.
  std::setlocale(LC_CTYPE, "");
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
  session.inputFd = open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (tcgetattr(session.ttyFd, &session.shellModes) != 0 || session.inputFd < 0) {
    closeTerminal(session);
    throw TerminalUnavailable("cannot use the terminal");
  }
}

void closeTerminal(TerminalSession& session) {
  for (int* fd : {&session.inputFd, &session.ttyFd}) {
    if (*fd >= 0) {
      close(*fd);
    }
    *fd = -1;
  }
}

void startSession(TerminalSession& session) {
  // A child program or a stop may have left the tty in any state: the modes are
  // made from those found at the start.
  const termios raw = rawModes(session.shellModes);
  tcsetattr(session.ttyFd, TCSADRAIN, &raw);
  writeToTerminal(session, session.enterBytes);
  armEmergencyReset(session.ttyFd, session.shellModes, session.emergencyBytes);
  session.active = true;
}

void endSession(TerminalSession& session) {
  if (!session.active) {
    return;
  }
  disarmEmergencyReset();
  // Where there is no alternate screen to leave, the shell goes on below the
  // program's last screen.
  const std::string bottomLeft = "\x1b[" + std::to_string(terminalSize(session).rows) + "H";
  writeToTerminal(session, session.resetBytes + bottomLeft + session.leaveBytes);
  tcsetattr(session.ttyFd, TCSADRAIN, &session.shellModes);
  session.active = false;
}

TerminalSize terminalSize(const TerminalSession& session) {
  winsize size{};
  if (ioctl(session.ttyFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    return {size.ws_row, size.ws_col};
  }
  return {session.fallbackRows, session.fallbackColumns};
}

TerminalInput readTerminalInput(const TerminalSession& session, std::span<unsigned char> buffer) {
  const ssize_t got = read(session.inputFd, buffer.data(), buffer.size());
  if (got > 0) {
    return {static_cast<std::size_t>(got), false};
  }
  // End of file or EIO: the terminal is gone (as it is for any other error: nothing
  // more can be read). Nothing there after all (another process took it, or a stop
  // or a signal came between the poll and the read) is no hang-up; a read from the
  // background is stopped by SIGTTIN and comes back interrupted.
  const bool nothingYet = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
  return {0, !nothingYet};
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

}  // namespace platform
