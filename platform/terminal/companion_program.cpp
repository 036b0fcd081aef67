#include "platform/terminal/companion_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "platform/terminal/signal_watch.h"

namespace {

bool isExecutableFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::filesystem::path> findCompanion(std::string_view name,
                                                   const std::filesystem::path& currentDirectory,
                                                   const std::filesystem::path& programDirectory) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) {
    return std::nullopt;
  }
  for (const std::filesystem::path& directory : {currentDirectory, programDirectory}) {
    const std::filesystem::path candidate = directory / name;
    if (isExecutableFile(candidate)) {
      return candidate;
    }
  }
  return std::nullopt;
}

LaunchResult runToEnd(const std::filesystem::path& program) {
  // The child reports a failed exec through this pipe; a successful exec closes it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    return LaunchResult::CouldNotStart;
  }
  const std::string path = program.string();
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
    execv(path.c_str(), argv);
    const int error = errno;
    [[maybe_unused]] const ssize_t ignored = write(report[1], &error, sizeof error);
    _exit(127);
  }
  close(report[1]);
  if (child < 0) {
    close(report[0]);
    return LaunchResult::CouldNotStart;
  }
  int execError = 0;
  ssize_t got = 0;
  do {
    got = read(report[0], &execError, sizeof execError);
  } while (got < 0 && errno == EINTR);
  close(report[0]);

  int forwarded = 0;
  int status = 0;
  for (;;) {
    // Asked to end while the child has the terminal: it ends first and puts the
    // terminal back, then we do.
    const int ending = pendingEndingSignal();
    if (ending != 0 && ending != forwarded) {
      kill(child, ending);
      forwarded = ending;
    }
    if (waitpid(child, &status, 0) >= 0 || errno != EINTR) {
      break;
    }
  }
  return got > 0 ? LaunchResult::CouldNotStart : LaunchResult::Ran;
}
