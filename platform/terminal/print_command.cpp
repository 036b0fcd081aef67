/*
 * Runs a print command without a shell: the environment variable's value is split at blanks into
 * words, startChild gets a pipe's read end as standard input, the text goes down the write end,
 * and the command's exit status decides success.
 */
#include "platform/terminal/print_command.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>

#include "platform/files.h"
#include "platform/terminal/child_process.h"

namespace platform {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A command that ends without reading everything would make the write raise
// SIGPIPE, which ends the program: it is held back while the text is sent, and
// one it caused is taken away unseen.
bool sendWithoutPipeSignal(int fd, std::string_view text) {
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  sigset_t previous;
  // While blocked, a SIGPIPE stays pending instead of ending the program; writeAll then sees the
  // write fail.
  sigprocmask(SIG_BLOCK, &pipeSignal, &previous);
  const bool sent = writeAll(fd, text);
  sigset_t pending;
  sigpending(&pending);
  // Only a SIGPIPE that was not blocked before is taken away; one already blocked is left pending.
  if (sigismember(&pending, SIGPIPE) == 1 && sigismember(&previous, SIGPIPE) == 0) {
    const timespec noWait{};
    // A zero timeout makes sigtimedwait take the pending signal without waiting.
    sigtimedwait(&pipeSignal, nullptr, &noWait);
  }
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  return sent;
}

}  // namespace

std::vector<std::string> printCommandWords(std::string_view value) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < value.size()) {
    // Runs of blanks, and leading or trailing ones, yield no empty words.
    while (i < value.size() && isBlank(value[i])) {
      ++i;
    }
    const std::size_t start = i;
    while (i < value.size() && !isBlank(value[i])) {
      ++i;
    }
    if (i > start) {
      words.emplace_back(value.substr(start, i - start));
    }
  }
  return words;
}

std::vector<std::string> printCommandFromEnvironment() {
  const char* value = std::getenv(PRINT_COMMAND_VARIABLE);
  return value == nullptr ? std::vector<std::string>() : printCommandWords(value);
}

bool printThroughCommand(const std::vector<std::string>& words, std::string_view text) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    return false;
  }
  const auto child = startChild(words, pipeFds[0]);
  // With our read end closed, writes fail once the command goes instead of blocking.
  close(pipeFds[0]);
  if (!child) {
    close(pipeFds[1]);
    return false;
  }
  const bool sent = sendWithoutPipeSignal(pipeFds[1], text);
  // Closing gives the command end of file, which it may need before exiting; waiting first could
  // hang.
  close(pipeFds[1]);
  const int status = waitForChild(*child);
  return sent && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
