/*
 * Finds a companion program in the installed program's directory or the current one, and runs it
 * to its end through startChild and waitForChild with our standard streams.
 */
#include "platform/terminal/companion_program.h"

#include <unistd.h>

#include <system_error>

#include "platform/terminal/child_process.h"

namespace platform {

namespace {

bool isExecutableFile(const std::filesystem::path& path) {
  std::error_code error;
  // A failed status check counts as not a regular file; access then tests execute permission.
  return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::filesystem::path> findCompanion(std::string_view name,
                                                   const std::filesystem::path& currentDirectory,
                                                   const std::filesystem::path& programDirectory) {
  // A slash or a dot entry could reach outside the two directories, so such names find nothing.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) {
    return std::nullopt;
  }
  // The installed one first: a folder of unknown origin must not choose what runs.
  for (const std::filesystem::path& directory : {programDirectory, currentDirectory}) {
    const std::filesystem::path candidate = directory / name;
    if (isExecutableFile(candidate)) {
      return candidate;
    }
  }
  return std::nullopt;
}

LaunchResult runToEnd(const std::filesystem::path& program) {
  const auto child = startChild({program.string()}, -1);
  if (!child) {
    return LaunchResult::CouldNotStart;
  }
  // The child's exit status is ignored: any start counts as Ran.
  waitForChild(*child);
  return LaunchResult::Ran;
}

}  // namespace platform
