#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Other programs started directly (fork and exec, no shell).

// Starts words[0] (looked up on PATH when it holds no slash) with the other words as
// its arguments; a file that is no program is not handed to a shell. With an input descriptor, that
// is the child's standard input and its output goes to /dev/null; with -1 it shares our standard
// streams. The child gets the default actions of SIGINT and SIGQUIT back and no signal blocked,
// whatever we had set. Nothing when it could not be started. Pre: words not empty.
std::optional<pid_t> startChild(const std::vector<std::string>& words, int input);

// Waits for the child to end and returns its wait status. An ending signal that
// reaches us meanwhile is passed on to it, so that it ends first.
int waitForChild(pid_t child);

}  // namespace platform
