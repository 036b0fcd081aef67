/*
 * Loads the terminfo entry named by TERM for the tty and copies the capabilities the backend needs
 * into a TerminalDescription, then frees the entry. Passing an error pointer to setupterm turns a
 * failure into a problem text instead of an exit.
 */
#include "platform/terminal/terminal_description.h"

// term.h defines a macro for every capability name, so it stays in this file.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace platform {

namespace {

std::string stringCapability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives null for an absent capability and (char*)-1 for a name that is not a string
  // capability; both become empty.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
    return {};
  }
  return value;
}

}  // namespace

TerminalDescription describeTerminal(const std::string& term, int ttyFd) {
  TerminalDescription description;
  if (term.empty()) {
    description.problem = "TERM is not set; it must name the terminal type";
    return description;
  }
  int error = 0;
  if (setupterm(term.c_str(), ttyFd, &error) != OK) {
    // An error of 0 means the database has no entry for term. Any other value is reported as no
    // descriptions found.
    description.problem = error == 0 ? "unknown terminal type \"" + term + "\" (TERM)"
                                     : "no terminal descriptions found for \"" + term + "\"";
    return description;
  }
  // tigetflag gives 0 when the flag is absent and -1 when it is not a boolean capability, so <= 0
  // means not a hardcopy terminal.
  description.canPlaceCursor = !stringCapability("cup").empty() && tigetflag("hc") <= 0;
  description.colours = tigetnum("colors");
  description.backgroundColourErase = tigetflag("bce") > 0;
  description.cursorShape = stringCapability("Ss");
  description.cursorShapeReset = stringCapability("Se");
  description.alternateScreenOn = stringCapability("smcup");
  description.alternateScreenOff = stringCapability("rmcup");
  description.lineCount = tigetnum("lines");
  description.columnCount = tigetnum("cols");
  // Frees the entry setupterm loaded; every field has already been copied out.
  del_curterm(cur_term);
  return description;
}

}  // namespace platform
