/*
 * Matches the five-character prefix one character at a time through the matched count, then
 * collects the name until a "/" ends it. The state lives in the recogniser between calls, so a
 * command may arrive in pieces.
 */
#include "screen_driver/command_recogniser.h"

#include <cctype>

namespace screen_driver {

namespace {

constexpr int PREFIX_LENGTH = 5;  // "~x:l=" and "~x:s="

void restart(CommandRecogniser& recogniser, char character) {
  // A stray "~" may itself begin the next command.
  recogniser.matched = character == '~' ? 1 : 0;
  recogniser.name.clear();
}

std::optional<DriverCommand> takeNameCharacter(CommandRecogniser& recogniser, char character) {
  if (character == '/') {
    std::optional<DriverCommand> command;
    // A "/" right after "=" completes no command.
    if (!recogniser.name.empty()) {
      command = DriverCommand{recogniser.verb, recogniser.name};
    }
    restart(recogniser, character);
    return command;
  }
  if (std::isalnum(static_cast<unsigned char>(character)) != 0 &&
      recogniser.name.size() < MAX_SCREEN_NAME) {
    recogniser.name += character;
  } else {
    // A ninth letter or digit, or any other character, drops the name; names keep the case they
    // were typed in.
    restart(recogniser, character);
  }
  return std::nullopt;
}

bool continuesPrefix(CommandRecogniser& recogniser, char character) {
  const int lower = std::tolower(static_cast<unsigned char>(character));
  switch (recogniser.matched) {
    case 0:
      return character == '~';
    case 1:
      return lower == 'x';
    case 2:
      return character == ':';
    case 3:
      if (lower == 'l' || lower == 's') {
        // The verb is read only once matched reaches 5, so one left by an abandoned match is
        // always overwritten here first.
        recogniser.verb = lower == 'l' ? DriverVerb::Load : DriverVerb::Show;
        return true;
      }
      return false;
    default:
      return character == '=';
  }
}

}  // namespace

std::optional<DriverCommand> recogniseCharacter(CommandRecogniser& recogniser, char character) {
  if (recogniser.matched == PREFIX_LENGTH) {
    return takeNameCharacter(recogniser, character);
  }
  if (continuesPrefix(recogniser, character)) {
    ++recogniser.matched;
  } else {
    restart(recogniser, character);
  }
  return std::nullopt;
}

}  // namespace screen_driver
