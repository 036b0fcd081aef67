/*
 * Holds enrol's usage text and reads its arguments: only the standard -h and -V options are taken,
 * "enrol" is named in getopt's messages, and standardRequest turns the result into a request.
 */
#include "enrol/enrol_command.h"

const char ENROL_USAGE[] =
    "Usage: enrol [OPTION]\n"
    "The order form of Corvane Software: type your name, address and card data, tick\n"
    "the products you want, and print a registration form. It runs full screen on a\n"
    "terminal of at least 80x25; the handicap program starts it from its main menu.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "Each printed form is added to the end of enrol.prn in the current directory, or,\n"
    "when ENROL_PRINT_COMMAND is set and not empty, piped to that command (such as lp\n"
    "or lp -d office).\n"
    "\n"
    "Environment: TERM, the terminal type; NO_COLOR, when set and not empty, draws\n"
    "without colours; ENROL_PRINT_COMMAND, see above.\n";

CommandLine readEnrolCommand(int argc, char* const* argv) {
  // The table ends with a zeroed entry, as getopt_long requires.
  static constexpr option LONG_OPTIONS[] = {HELP_OPTION, VERSION_OPTION, {}};
  return standardRequest(readOptions("enrol", argc, argv, STANDARD_SHORT_OPTIONS, LONG_OPTIONS));
}
