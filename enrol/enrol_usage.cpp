/*
 * Builds enrol's --help text with the shared usageText, which wraps the description and the
 * printing notes given here in the synopsis, the standard options and the environment.
 */
#include "enrol/enrol_usage.h"

namespace enrol {

std::string enrolUsage() {
  return common::usageText(
      "enrol",
      "The order form of Corvane Software: type your name, address and card data, tick\n"
      "the products you want, and print a registration form. It runs full screen on a\n"
      "terminal of at least 80x25; the handicap program starts it from its main menu.\n",
      "Each printed form is added to the end of enrol.prn in the current directory, or,\n"
      "when ENROL_PRINT_COMMAND is set and not empty, piped to that command (such as lp\n"
      "or lp -d office).\n");
}

}  // namespace enrol
