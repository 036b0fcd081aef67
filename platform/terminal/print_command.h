#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The print command: when the environment names one, each printed copy is piped to
// it instead of going to the printer file.

inline constexpr const char* PRINT_COMMAND_VARIABLE = "ENROL_PRINT_COMMAND";

// The words of the command, split at blanks (no quoting: no shell is involved).
std::vector<std::string> printCommandWords(std::string_view value);

// The words of the command the environment names; none when it names none.
std::vector<std::string> printCommandFromEnvironment();

// Runs the command with the text on its standard input (its output is thrown away,
// the screen being ours). True when it started, took all of the text and ended with
// status 0. Pre: words not empty.
bool printThroughCommand(const std::vector<std::string>& words, std::string_view text);

}  // namespace platform
