#include "handicap/shell/handicap_command.h"

namespace handicap {

std::string handicapUsage() {
  return common::usageText(
      "handicap",
      "The Plusform Handicapper rates the horses of a race you type in, ranks them and\n"
      "gives each an odds line. It runs full screen on a terminal of at least 80x25;\n"
      "its main menu also starts the order form program, enrol.\n",
      "Files, in the current directory:\n"
      "  cap.cfg    the monitor type, C (colour) or M (monochrome); made when missing\n"
      "  enrol.prn  every form enrol prints is added to its end, unless\n"
      "             ENROL_PRINT_COMMAND names a command (such as lp) to pipe it to\n");
}

common::CommandLine readHandicapCommand(int argc, char* const* argv) {
  // Options of handicap's own go into this table and the request read from it.
  static constexpr option LONG_OPTIONS[] = {common::HELP_OPTION, common::VERSION_OPTION, {}};
  return common::standardRequest(
      common::readOptions("handicap", argc, argv, common::STANDARD_SHORT_OPTIONS, LONG_OPTIONS));
}

}  // namespace handicap
