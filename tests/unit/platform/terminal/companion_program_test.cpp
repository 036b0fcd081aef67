/*
 * Tests how `findCompanion` looks up a helper program and how `runToEnd` launches one. Each test
 * gets a fresh temporary tree holding a `current` and a `program` directory, and `place` drops
 * files into it with or without the execute bit. The lookup tests check that the program's own
 * directory wins over the current one, and that only executable regular files with plain names are
 * found. The launch tests check that `runToEnd` waits for the child, passes it no arguments and
 * gives back the interrupt keys the parent ignores. They also check that it reports `Ran` for any
 * exit status and `CouldNotStart` only when the file cannot be run.
 */
#include "platform/terminal/companion_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Two directories standing for the current one and the program's own.
class CompanionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs and separate tests from sharing one tree.
    root = fs::temp_directory_path() /
           ("companion-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // This clears leftovers from an earlier run that ended before `TearDown`, so
    // `create_directories` starts empty.
    fs::remove_all(root);
    current = root / "current";
    program = root / "program";
    fs::create_directories(current);
    fs::create_directories(program);
  }
  void TearDown() override { fs::remove_all(root); }

  static fs::path place(const fs::path& directory, const std::string& name,
                        const std::string& content, bool executable) {
    const fs::path path = directory / name;
    // The temporary stream is flushed and closed at the end of this statement, so the content is
    // complete before `chmod`.
    std::ofstream(path) << content;
    // The mode alone decides whether the lookup treats the file as a program.
    chmod(path.c_str(), executable ? 0755 : 0644);
    return path;
  }

  fs::path root;
  fs::path current;
  fs::path program;
};

TEST_F(CompanionFixture, TheProgramsOwnDirectoryComesFirst) {
  place(current, "enrol", "#!/bin/sh\n", true);
  const fs::path installed = place(program, "enrol", "#!/bin/sh\n", true);
  EXPECT_EQ(platform::findCompanion("enrol", current, program), installed);
}

TEST_F(CompanionFixture, CurrentDirectoryWhenTheProgramsHasNone) {
  const fs::path here = place(current, "enrol", "#!/bin/sh\n", true);
  EXPECT_EQ(platform::findCompanion("enrol", current, program), here);
}

TEST_F(CompanionFixture, OnlyExecutableFilesCount) {
  place(program, "enrol", "#!/bin/sh\n", false);
  // A directory carries an execute bit too, yet it must not be taken for the program.
  fs::create_directory(current / "enrol");
  EXPECT_EQ(platform::findCompanion("enrol", current, program), std::nullopt);
  const fs::path here = place(current, "other", "#!/bin/sh\n", true);
  EXPECT_EQ(platform::findCompanion("other", current, program), here);
}

TEST_F(CompanionFixture, NamesThatAreNotPlainFileNamesAreRefused) {
  place(current, "enrol", "#!/bin/sh\n", true);
  // The last name resolves to a real executable, so its refusal rests on the name's form alone.
  for (const char* name : {"", ".", "..", "./enrol", "/bin/sh", "../current/enrol"}) {
    EXPECT_EQ(platform::findCompanion(name, current, program), std::nullopt) << name;
  }
}

TEST_F(CompanionFixture, RunsTheProgramToItsEnd) {
  const fs::path marker = root / "ran";
  // The sleep means the marker would still be missing if `runToEnd` returned before the child
  // ended; `$#` records how many arguments it got.
  const fs::path script = place(
      current, "enrol", "#!/bin/sh\nsleep 0.1\necho \"$#\" > '" + marker.string() + "'\n", true);
  EXPECT_EQ(platform::runToEnd(script), platform::LaunchResult::Ran);
  std::ifstream ran(marker);
  std::string arguments;
  ran >> arguments;
  EXPECT_EQ(arguments, "0");  // there when it returns, and started without arguments
}

TEST_F(CompanionFixture, TheCompanionGetsTheInterruptKeysBackWhileWeIgnoreThem) {
  const fs::path ignored = root / "ignored";
  const fs::path script =
      place(current, "enrol",
            "#!/bin/sh\ngrep SigIgn /proc/$$/status > '" + ignored.string() + "'\n", true);
  // Ignored dispositions survive exec, so the child only has SIGINT and SIGQUIT back if `runToEnd`
  // resets them itself.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction oldInterrupt {};
  struct sigaction oldQuit {};
  sigaction(SIGINT, &ignore, &oldInterrupt);
  sigaction(SIGQUIT, &ignore, &oldQuit);
  const platform::LaunchResult result = platform::runToEnd(script);
  // Restored before the assertions, so a failing `ASSERT` cannot leave the test binary ignoring
  // Ctrl+C.
  sigaction(SIGINT, &oldInterrupt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  ASSERT_EQ(result, platform::LaunchResult::Ran);
  std::ifstream line(ignored);
  std::string label;
  std::string mask;
  line >> label >> mask;
  ASSERT_EQ(label, "SigIgn:");
  // The `SigIgn` field is a hexadecimal mask in which signal n is bit n-1.
  const unsigned long long bits = std::stoull(mask, nullptr, 16);
  EXPECT_EQ(bits & (1ULL << (SIGINT - 1)), 0u) << mask;
  EXPECT_EQ(bits & (1ULL << (SIGQUIT - 1)), 0u) << mask;
}

TEST_F(CompanionFixture, AProgramThatEndsBadlyStillRan) {
  // The exit status is not judged: starting the program is what counts.
  const fs::path script = place(current, "enrol", "#!/bin/sh\nexit 3\n", true);
  EXPECT_EQ(platform::runToEnd(script), platform::LaunchResult::Ran);
}

TEST_F(CompanionFixture, AFileThatCannotBeExecutedCouldNotStart) {
  // The file is marked executable but has no interpreter line and is no binary, so exec itself
  // fails.
  const fs::path notAProgram = place(current, "enrol", "this is not a program\n", true);
  EXPECT_EQ(platform::runToEnd(notAProgram), platform::LaunchResult::CouldNotStart);
  EXPECT_EQ(platform::runToEnd(current / "missing"), platform::LaunchResult::CouldNotStart);
}

}  // namespace
