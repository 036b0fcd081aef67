/*
 * Tests readHandicapCommand on argument lists. It covers a ranking set by --rank, --date, --track,
 * --race and --csv, the mistakes named when a ranking is incomplete or malformed, and that --help
 * and -V win over any ranking. It also checks that the usage text shows the ranking command and
 * the worked example's row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handicap/shell/handicap_command.h"

namespace {

handicap::HandicapCommand commandOf(std::vector<std::string> arguments) {
  // Prepends the program name. The argv pointers point into arguments, which is this function's
  // own copy and lives until the call returns.
  arguments.insert(arguments.begin(), "handicap");
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  // The array ends with a null pointer, as argv does.
  argv.push_back(nullptr);
  return handicap::readHandicapCommand(static_cast<int>(arguments.size()), argv.data());
}

TEST(ReadHandicapCommand, ReadsARankingFromAFile) {
  EXPECT_FALSE(commandOf({}).rank) << "no arguments: the program itself";

  const handicap::HandicapCommand least = commandOf({"--rank", "horses.csv", "--date", "02/22/91"});
  EXPECT_EQ(least.line.request, common::CommandRequest::Run);
  ASSERT_TRUE(least.rank);
  EXPECT_EQ(least.rank->file, "horses.csv");
  EXPECT_EQ(least.rank->date, "02/22/91");
  EXPECT_FALSE(least.rank->track);
  EXPECT_FALSE(least.rank->race);
  EXPECT_FALSE(least.rank->csv);

  const handicap::HandicapCommand all =
      commandOf({"--csv", "--track=Hialeah", "--race", "4", "--date", "01/01/90", "--rank",
                 "first.csv", "--rank", "-", "--date=02/22/91"});
  EXPECT_EQ(all.line.request, common::CommandRequest::Run);
  ASSERT_TRUE(all.rank);
  EXPECT_EQ(all.rank->file, "-") << "the last one given counts";
  EXPECT_EQ(all.rank->date, "02/22/91");
  EXPECT_EQ(all.rank->track, "Hialeah");
  EXPECT_EQ(all.rank->race, "4");
  EXPECT_TRUE(all.rank->csv);
}

TEST(ReadHandicapCommand, NamesAnIncompleteRanking) {
  const struct {
    std::vector<std::string> arguments;
    std::string mistake;  // empty: getopt_long has said it
  } cases[] = {
      {{"--csv"}, "--csv goes with --rank FILE"},
      {{"--race", "4", "--track", "X"}, "--race goes with --rank FILE"},
      {{"--date", "02/22/91"}, "--date goes with --rank FILE"},
      {{"--rank", "horses.csv"}, "--rank needs the race's --date MM/DD/YY"},
      {{"--rank", "horses.csv", "--date", ""}, "--rank needs the race's --date MM/DD/YY"},
      {{"--rank", "horses.csv", "--date", "02/22/91", "extra"}, "unexpected argument 'extra'"},
      {{"--rank"}, ""},
      {{"--csv=yes", "--rank", "horses.csv", "--date", "02/22/91"}, ""},
  };
  // An empty mistake means getopt_long reported it: --rank with no file, or a value given to
  // --csv.
  for (const auto& c : cases) {
    const handicap::HandicapCommand command = commandOf(c.arguments);
    EXPECT_EQ(command.line.request, common::CommandRequest::Mistake) << c.mistake;
    EXPECT_EQ(command.line.mistake, c.mistake);
    // A mistake always leaves rank unset, even when a complete ranking was also given.
    EXPECT_FALSE(command.rank) << c.mistake;
  }
}

TEST(ReadHandicapCommand, AnswersHelpAndVersionBeforeAnyRanking) {
  // --help comes after a complete ranking and still gives Help.
  EXPECT_EQ(commandOf({"--rank", "horses.csv", "--date", "02/22/91", "--help"}).line.request,
            common::CommandRequest::Help);
  // -V after --csv gives Version, although --csv alone would be the mistake "--csv goes with
  // --rank FILE".
  EXPECT_EQ(commandOf({"--csv", "-V"}).line.request, common::CommandRequest::Version);
}

TEST(HandicapUsage, ShowsTheRankingWithAnExampleFile) {
  const std::string usage = handicap::handicapUsage();
  EXPECT_NE(usage.find("handicap --rank FILE --date MM/DD/YY [--track TRACK] [--race N] [--csv]"),
            std::string::npos);
  // The example row is the worked example of the rating.
  EXPECT_NE(
      usage.find("\nNorthern Gale,4,4,85,17,45:3,1:10:2,M,N,2,117,114,N,Y,3,N,D,01/15/90,N\n"),
      std::string::npos);
}

}  // namespace
