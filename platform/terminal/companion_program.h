#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/platform.h"

namespace platform {

// Where the companion program `name` is: an executable file of that name in the
// program's own directory, else in the current directory. Nothing when neither
// has one, or the name is not a plain file name.
std::optional<std::filesystem::path> findCompanion(std::string_view name,
                                                   const std::filesystem::path& currentDirectory,
                                                   const std::filesystem::path& programDirectory);

// Starts the program directly (no shell, no arguments, our standard streams) and
// waits for it to end. CouldNotStart when it could not be started. An ending signal
// that reaches us meanwhile is passed on to it.
LaunchResult runToEnd(const std::filesystem::path& program);

}  // namespace platform
