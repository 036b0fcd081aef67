#include "platform/terminal/child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "platform/terminal/signal_watch.h"

namespace platform {

namespace {

// The files the program name may stand for, in the order of PATH. execvp would do the
// search itself, but it hands a file that is no program to the shell.
std::vector<std::string> programCandidates(const std::string& name) {
  if (name.find('/') != std::string::npos) {
    return {name};
  }
  const char* path = std::getenv("PATH");
  std::string_view directories = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  std::vector<std::string> candidates;
  for (;;) {
    const std::size_t colon = directories.find(':');
    const std::string_view directory = directories.substr(0, colon);
    candidates.push_back((directory.empty() ? std::string(".") : std::string(directory)) + "/" +
                         name);
    if (colon == std::string_view::npos) {
      return candidates;
    }
    directories.remove_prefix(colon + 1);
  }
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void becomeProgram(const std::vector<std::string>& candidates, char* const argv[],
                                int input, int report) {
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);
  sigaction(SIGINT, &defaultAction, nullptr);
  sigaction(SIGQUIT, &defaultAction, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (input >= 0) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(input, STDIN_FILENO);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
  }
  int error = ENOENT;
  for (const std::string& candidate : candidates) {
    execv(candidate.c_str(), argv);
    // As the shell searches: past a missing file, and past one we may not run (the
    // error kept); any other error ends the search.
    if (errno != ENOENT && errno != ENOTDIR) {
      error = errno;
      if (errno != EACCES) {
        break;
      }
    }
  }
  [[maybe_unused]] const ssize_t ignored = write(report, &error, sizeof error);
  _exit(127);
}

}  // namespace

std::optional<pid_t> startChild(const std::vector<std::string>& words, int input) {
  std::vector<char*> argv;
  for (const std::string& word : words) {
    argv.push_back(const_cast<char*>(word.c_str()));
  }
  argv.push_back(nullptr);
  const std::vector<std::string> candidates = programCandidates(words.front());
  // The child reports a failed exec through this pipe; a successful exec closes it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    return std::nullopt;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    becomeProgram(candidates, argv.data(), input, report[1]);
  }
  close(report[1]);
  if (child < 0) {
    close(report[0]);
    return std::nullopt;
  }
  int execError = 0;
  ssize_t got = 0;
  do {
    got = read(report[0], &execError, sizeof execError);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got > 0) {
    waitForChild(child);
    return std::nullopt;
  }
  return child;
}

int waitForChild(pid_t child) {
  int forwarded = 0;
  int status = 0;
  for (;;) {
    const int ending = pendingEndingSignal();
    if (ending != 0 && ending != forwarded) {
      kill(child, ending);
      forwarded = ending;
    }
    if (waitpid(child, &status, 0) >= 0 || errno != EINTR) {
      return status;
    }
  }
}

}  // namespace platform
