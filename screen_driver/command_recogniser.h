#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace screen_driver {

// The driver's commands arrive one character at a time, mixed with whatever else
// is written: "~x:l=" name "/" loads a library, "~x:s=" name "/" shows a screen.
// The letters of the keyword count in either case ("~X:S=" is the form engine's).

inline constexpr std::size_t MAX_SCREEN_NAME = 8;

enum class DriverVerb { Load, Show };

struct DriverCommand {
  DriverVerb verb = DriverVerb::Load;
  std::string name;
  friend bool operator==(const DriverCommand&, const DriverCommand&) = default;
};

// How much of a command the characters seen so far have matched.
struct CommandRecogniser {
  int matched = 0;  // characters of "~x:?=" matched; 0 while no command is under way
  DriverVerb verb = DriverVerb::Load;
  std::string name;
};

// Takes the next character; gives the command that it completes, if any. A
// character that cannot continue a command drops the one under way, and a name
// of other than 1 to 8 letters and digits is no command.
std::optional<DriverCommand> recogniseCharacter(CommandRecogniser& recogniser, char character);

}  // namespace screen_driver
