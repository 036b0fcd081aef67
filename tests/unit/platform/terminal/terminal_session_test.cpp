#include "platform/terminal/terminal_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <array>
#include <string>

namespace {

// The keyboard side of a session on a pseudo-terminal: the program's end, opened
// as the session opens the terminal for keys, and the end a terminal writes to.
struct PseudoTerminal {
  PseudoTerminal() {
    int programEnd = -1;
    termios raw{};
    cfmakeraw(&raw);
    EXPECT_EQ(openpty(&terminalEnd, &programEnd, nullptr, &raw, nullptr), 0);
    session.inputFd = open(ttyname(programEnd), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    close(programEnd);
  }
  ~PseudoTerminal() {
    if (terminalEnd >= 0) {
      close(terminalEnd);
    }
    close(session.inputFd);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  platform::TerminalInput read() { return platform::readTerminalInput(session, buffer); }

  bool inputWaits() {
    pollfd fd = {session.inputFd, POLLIN, 0};
    return poll(&fd, 1, 10000) == 1;
  }

  int terminalEnd = -1;
  platform::TerminalSession session;
  std::array<unsigned char, 16> buffer{};
};

TEST(TerminalSession, OnlyTheEndOfTheTerminalIsAHangUp) {
  PseudoTerminal pty;
  // Nothing there: a wake-up whose input someone else took.
  platform::TerminalInput input = pty.read();
  EXPECT_EQ(input.count, 0u);
  EXPECT_FALSE(input.hungUp);

  ASSERT_EQ(write(pty.terminalEnd, "ab", 2), 2);
  ASSERT_TRUE(pty.inputWaits());
  input = pty.read();
  EXPECT_EQ(std::string(pty.buffer.begin(), pty.buffer.begin() + 2), "ab");
  EXPECT_EQ(input.count, 2u);
  EXPECT_FALSE(input.hungUp);

  // The terminal goes away: the read fails with EIO.
  close(pty.terminalEnd);
  pty.terminalEnd = -1;
  input = pty.read();
  EXPECT_EQ(input.count, 0u);
  EXPECT_TRUE(input.hungUp);
}

}  // namespace
