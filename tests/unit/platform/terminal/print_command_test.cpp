/*
 * Tests the two steps of printing through an external command. `printCommandWords` splits a
 * setting into words at blanks, and `printThroughCommand` runs those words as a program and hands
 * it the text on its standard input. It returns true only when the command started, read
 * everything and exited with status 0. The fixture writes small shell scripts into a temporary
 * directory and reads back the files they produce.
 */
#include "platform/terminal/print_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

using Words = std::vector<std::string>;

// Quotes get no special meaning: `'my printer'` becomes the two words `'my` and `printer'`, and
// blank-only input gives no words.
TEST(PrintCommandWords, SplitAtBlanksWithoutQuoting) {
  const struct {
    const char* value;
    Words words;
  } cases[] = {
      {"lp", {"lp"}},
      {"lp -d office", {"lp", "-d", "office"}},
      {"  lp\t-d   office \n", {"lp", "-d", "office"}},
      {"lpr -P 'my printer'", {"lpr", "-P", "'my", "printer'"}},
      {"", {}},
      {" \t\n", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::printCommandWords(c.value), c.words) << "'" << c.value << "'";
  }
}

struct PrintThroughCommand : ::testing::Test {
  TempDirectory dir;

  std::string script(const std::string& name, const std::string& body) const {
    const fs::path path = dir.path() / name;
    std::ofstream(path) << "#!/bin/sh\n" << body;
    chmod(path.c_str(), 0755);
    return path.string();
  }

  // Read in binary so the form feed and every other byte compare exactly.
  std::string content(const std::string& name) const {
    std::ifstream in(dir.path() / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(PrintThroughCommand, TheCommandGetsTheTextOnItsInputAndItsWords) {
  const std::string saved = (dir.path() / "saved").string();
  // The script writes its argument count to `$2` and copies its input to `$1`; a count of 2 shows
  // the words after the first arrive as arguments.
  const Words command = {script("save", "echo \"$#\" > \"$2\"\ncat > \"$1\"\n"), saved,
                         saved + ".count"};
  EXPECT_TRUE(platform::printThroughCommand(command, "a copy\f"));
  EXPECT_EQ(content("saved"), "a copy\f");  // there as soon as it returns
  EXPECT_EQ(content("saved.count"), "2\n");
}

TEST_F(PrintThroughCommand, FailureToStartOrAStatusOtherThanZeroIsAFailure) {
  // The first two scripts drain their input with `cat` before failing, so the failure comes from
  // the exit status or the signal, not from unread text.
  const Words failing[] = {
      {script("fails", "cat > /dev/null\nexit 3\n")},
      {script("killed", "cat > /dev/null\nkill -TERM $$\n")},
      {(dir.path() / "missing").string()},
      {"no-such-print-command-anywhere"},
      {script("not-a-program", "")},
  };
  // `script` always makes files executable; 0644 turns this one back into a file that cannot be
  // run.
  chmod((dir.path() / "not-a-program").c_str(), 0644);
  for (const Words& command : failing) {
    EXPECT_FALSE(platform::printThroughCommand(command, "a copy\f")) << command[0];
  }
}

// The script exits with status 0, so the expected false comes from the input it never read, not
// from its status.
TEST_F(PrintThroughCommand, ACommandThatStopsReadingIsAFailureAndNoSignal) {
  // More than a pipe holds, to a command that reads none of it: without care the
  // write raises SIGPIPE, whose default action would end this test.
  EXPECT_FALSE(
      platform::printThroughCommand({script("deaf", "exit 0\n")}, std::string(1 << 20, 'x')));
}

}  // namespace
