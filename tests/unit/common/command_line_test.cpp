/*
 * Tests readOptions, which reads an argv with getopt_long into options with their arguments plus
 * operands and a bad-option flag. It also tests standardRequest, which turns what was read into a
 * Run, Help, Version or Mistake request.
 */
#include "common/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The standard options plus one that takes an argument, as a batch mode would.
constexpr option TEST_OPTIONS[] = {
    common::HELP_OPTION, common::VERSION_OPTION, {"rank", required_argument, nullptr, 'r'}, {}};

// argv[0] is a fake program path, and the pointers point into the arguments vector, which outlives
// the call. The copy taken before the null terminator is pushed lets the test catch getopt_long's
// argument permuting leaking into the caller's array. In "hVr:", the colon gives r a required
// argument.
common::OptionsRead readArguments(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "/some/folder/program");
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  const std::vector<char*> before = argv;
  argv.push_back(nullptr);
  const common::OptionsRead read = common::readOptions(
      "program", static_cast<int>(arguments.size()), argv.data(), "hVr:", TEST_OPTIONS);
  argv.pop_back();
  EXPECT_EQ(argv, before) << "the caller's argv was reordered";
  return read;
}

using Options = std::vector<std::pair<int, std::string>>;
using Operands = std::vector<std::string>;

// "-hV" splits into two options in order, and a long or short option's argument may be separate,
// follow "=", or be attached, as in "-rrace.txt".
TEST(ReadOptions, GivesEachOptionWithItsArgumentAndTheOperands) {
  const struct {
    std::vector<std::string> arguments;
    Options options;
    Operands operands;
  } cases[] = {
      {{}, {}, {}},
      {{"--help"}, {{'h', ""}}, {}},
      {{"-V", "-h"}, {{'V', ""}, {'h', ""}}, {}},
      {{"-hV"}, {{'h', ""}, {'V', ""}}, {}},
      {{"--rank", "race.txt"}, {{'r', "race.txt"}}, {}},
      {{"--rank=race.txt"}, {{'r', "race.txt"}}, {}},
      {{"-rrace.txt"}, {{'r', "race.txt"}}, {}},
      // Operands may stand anywhere; "--" ends the options.
      {{"one", "--version", "two"}, {{'V', ""}}, {"one", "two"}},
      {{"--", "--help", "-x"}, {}, {"--help", "-x"}},
  };
  for (const auto& c : cases) {
    const common::OptionsRead read = readArguments(c.arguments);
    EXPECT_FALSE(read.badOption) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(read.options, c.options) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(read.operands, c.operands) << ::testing::PrintToString(c.arguments);
  }
}

TEST(ReadOptions, StopsAtABadOption) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"-x"}, {"--help=yes"}, {"--rank"}, {"-r"}, {"one", "-hx"}}) {
    EXPECT_TRUE(readArguments(arguments).badOption) << ::testing::PrintToString(arguments);
  }
  // A bad option after a good one: what came before it is kept, nothing after.
  const common::OptionsRead read = readArguments({"-V", "--bogus", "-h"});
  EXPECT_TRUE(read.badOption);
  EXPECT_EQ(read.options, (Options{{'V', ""}}));
}

// Each case's read is built as options, operands, then the bad-option flag.
TEST(StandardRequest, TheFirstOfHelpAndVersionWinsAndAnythingElseIsAMistake) {
  const struct {
    common::OptionsRead read;
    common::CommandRequest request;
    std::string mistake;
  } cases[] = {
      {{}, common::CommandRequest::Run, ""},
      {{{{'h', ""}}, {}, false}, common::CommandRequest::Help, ""},
      {{{{'V', ""}, {'h', ""}}, {}, false}, common::CommandRequest::Version, ""},
      {{{{'h', ""}}, {"extra"}, false}, common::CommandRequest::Help, ""},
      {{{}, {"foo", "bar"}, false}, common::CommandRequest::Mistake, "unexpected argument 'foo'"},
      // getopt_long has named a bad option already.
      {{{}, {}, true}, common::CommandRequest::Mistake, ""},
  };
  // Help or Version wins whichever comes first, and extra operands are then ignored; without
  // either, the first operand is named in the mistake.
  for (const auto& c : cases) {
    const common::CommandLine command = common::standardRequest(c.read);
    EXPECT_EQ(command.request, c.request);
    EXPECT_EQ(command.mistake, c.mistake);
  }
}

}  // namespace
