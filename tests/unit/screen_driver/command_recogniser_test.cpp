/*
 * Feeds text into a recogniser one character at a time and checks which load and show commands it
 * reports. The accepted cases show that letters may be in either case, names run from 1 to 8
 * letters or digits, and commands are found in the middle of other text. The rejected cases break
 * the form in a single place each, and a rejected command must not swallow the one after it.
 */
#include "screen_driver/command_recogniser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One recogniser keeps its state across the whole stream, and a command is returned on the
// character that completes it.
std::vector<screen_driver::DriverCommand> recogniseAll(const std::string& stream) {
  screen_driver::CommandRecogniser recogniser;
  std::vector<screen_driver::DriverCommand> commands;
  for (const char c : stream) {
    if (auto command = screen_driver::recogniseCharacter(recogniser, c)) {
      commands.push_back(*command);
    }
  }
  return commands;
}

screen_driver::DriverCommand load(const std::string& name) {
  return {screen_driver::DriverVerb::Load, name};
}
screen_driver::DriverCommand show(const std::string& name) {
  return {screen_driver::DriverVerb::Show, name};
}

struct Case {
  std::string stream;
  std::vector<screen_driver::DriverCommand> expected;
};

// Lets gtest name a failing case by its stream instead of by raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << testing::PrintToString(c.stream);
}

class RecogniserStream : public testing::TestWithParam<Case> {};

TEST_P(RecogniserStream, GivesExactlyTheCommandsWritten) {
  EXPECT_EQ(recogniseAll(GetParam().stream), GetParam().expected)
      << "stream: " << GetParam().stream;
}

// A "~" in the middle of a command starts it over, so "~x:s=ab~x:s=cd/" yields only cd, and "~~x"
// still opens a command.
INSTANTIATE_TEST_SUITE_P(
    Commands, RecogniserStream,
    testing::Values(Case{"~x:l=vq7s/", {load("vq7s")}}, Case{"~x:s=kvzmono/", {show("kvzmono")}},
                    Case{"~X:S=H4DATEC/", {show("H4DATEC")}}, Case{"~X:L=VQ7S/", {load("VQ7S")}},
                    Case{"~x:S=a/", {show("a")}}, Case{"abc~x:s=one/xyz", {show("one")}},
                    Case{"~x:l=vq7s/~x:s=qrd40c/", {load("vq7s"), show("qrd40c")}},
                    Case{"~~x:s=a/", {show("a")}}, Case{"~x:s=ab~x:s=cd/", {show("cd")}},
                    Case{"~x:s=abcdefgh/", {show("abcdefgh")}}));

// The streams break the form with an empty or 9-character name, a space or hyphen in the name, a
// wrong letter, separator or verb, a missing "/" or "~", or spaces around the "~".
INSTANTIATE_TEST_SUITE_P(NoCommand, RecogniserStream,
                         testing::Values(Case{"~x:s=/", {}}, Case{"~x:s=abcdefghi/", {}},
                                         Case{"~x:s=ab c/", {}}, Case{"~x:s=a-b/", {}},
                                         Case{"~y:s=a/", {}}, Case{"~x;s=a/", {}},
                                         Case{"~x:q=a/", {}}, Case{"~x:s-a/", {}},
                                         Case{"~x:s=a", {}}, Case{"x:s=a/", {}},
                                         Case{" ~ x:s=a/", {}}));

// A rejected name must reset the recogniser, so that the command straight after it is still read.
TEST(Recogniser, DroppedCommandDoesNotSpoilTheNextOne) {
  EXPECT_EQ(recogniseAll("~x:s=much2long9/~x:s=a b/~x:s=ok/"),
            std::vector<screen_driver::DriverCommand>{show("ok")});
}

}  // namespace
