/*
 * Checks how the handicap program reads its display choice. `firstConfigItem` takes the first item
 * from the configuration text, `displayFor` maps it to display settings, and `readConfiguration`
 * reads or creates the file and applies the colours to the screen. Each file test runs in its own
 * temporary directory, and every failing or odd file leads to monochrome.
 */
#include "handicap/shell/configuration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/headless/headless_platform.h"
#include "support/temp_directory.h"

TEST(ConfigItem, OnlyTheFirstItemCounts) {
  const struct {
    std::string text;
    std::string item;
  } cases[] = {
      {"C\r\n", "C"},   {" C\r\n", "C"},    {"C,more text", "C"}, {"\r\n\r\n  C", "C"},
      {"\"C\",x", "C"}, {"\"C D\"", "C D"}, {"c\r\n", "c"},       {"COLOR\r\n", "COLOR"},
      {"", ""},         {"\r\n \r\n", ""},  {"M\r\nC\r\n", "M"},  {"\"unclosed", "unclosed"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(handicap::firstConfigItem(c.text), c.item) << "file: '" << c.text << "'";
  }
}

TEST(ConfigItem, OnlyCapitalCMeansColour) {
  EXPECT_TRUE(handicap::displayFor("C").colourDisplay);
  // Only an exact upper-case "C" selects colour, not a lower-case 'c', a longer word, or a doubled
  // letter.
  for (const char* other : {"c", "M", "COLOR", "", "CC"}) {
    EXPECT_FALSE(handicap::displayFor(other).colourDisplay) << other;
  }
  const platform::DisplaySettings colour = handicap::displayFor("C");
  EXPECT_EQ(colour.screenFore, 15);
  EXPECT_EQ(colour.screenBack, 1);
  EXPECT_EQ(colour.screenBorder, 1);
  const platform::DisplaySettings mono = handicap::displayFor("M");
  EXPECT_EQ(mono.screenFore, 15);
  EXPECT_EQ(mono.screenBack, 0);
  EXPECT_EQ(mono.screenBorder, 0);
}

struct ReadConfiguration : ::testing::Test {
  TempDirectory dir;
  platform::HeadlessPlatform host{dir.path()};
  platform::DisplaySettings display;

  std::string fileText() const {
    // Reads up to 100 bytes. A missing or unreadable file gives a marker text that no test
    // expects.
    return host.files.read(handicap::CONFIG_FILE, 100).value_or("<unreadable>");
  }
};

TEST_F(ReadConfiguration, FirstRunCreatesMonochromeFile) {
  handicap::readConfiguration(host.platform, display);
  // With no file present, a monochrome file ending in CR LF is written, and the screen is painted
  // bright white on black.
  EXPECT_EQ(fileText(), "M\r\n");
  EXPECT_FALSE(display.colourDisplay);
  EXPECT_EQ(host.screen.cell(10, 10).attribute, 0x0F);
}

TEST_F(ReadConfiguration, ColourFileGivesBrightWhiteOnBlue) {
  // `writeConfiguration` writes the letter followed by CR LF, the same form the first run creates.
  ASSERT_TRUE(handicap::writeConfiguration(host.files, 'C'));
  EXPECT_EQ(fileText(), "C\r\n");
  handicap::readConfiguration(host.platform, display);
  EXPECT_TRUE(display.colourDisplay);
  // Colour paints the screen bright white on blue and sets the border to 1.
  EXPECT_EQ(host.screen.cell(10, 10).attribute, 0x1F);
  EXPECT_EQ(host.screen.border(), 1);
}

TEST_F(ReadConfiguration, FaultyFilesMeanMonochromeAndNeverCrash) {
  // The old file is removed first so that each write starts from nothing.
  const auto write = [&](const std::string& bytes) {
    std::filesystem::remove_all(dir.path() / handicap::CONFIG_FILE);
    ASSERT_TRUE(host.files.write(handicap::CONFIG_FILE, bytes));
  };
  // Covers an empty file, one of blank lines, raw binary bytes, and a 1 MiB file of one long item.
  const std::string faulty[] = {"", "\r\n\r\n   \r\n", std::string("\0\x01\xff\xfe", 4),
                                std::string(1 << 20, 'x')};
  for (const auto& bytes : faulty) {
    write(bytes);
    // Each read starts from colour settings, so a passing test shows the read turned them back to
    // monochrome.
    display = handicap::displayFor("C");
    handicap::readConfiguration(host.platform, display);
    EXPECT_FALSE(display.colourDisplay) << "file of " << bytes.size() << " bytes";
  }
  std::filesystem::remove_all(dir.path() / handicap::CONFIG_FILE);
  // A directory under the file's name can be neither read nor written as a file, and must still
  // give monochrome.
  std::filesystem::create_directory(dir.path() / handicap::CONFIG_FILE);
  display = handicap::displayFor("C");
  handicap::readConfiguration(host.platform, display);
  EXPECT_FALSE(display.colourDisplay) << "a directory named cap.cfg";
}

TEST(ReadConfigurationNoWrite, UncreatableFileMeansMonochrome) {
  TempDirectory dir;
  // The platform's file root is a directory that does not exist, so the configuration file cannot
  // be created.
  platform::HeadlessPlatform host{dir.path() / "missing-directory"};
  platform::DisplaySettings display = handicap::displayFor("C");
  handicap::readConfiguration(host.platform, display);
  EXPECT_FALSE(display.colourDisplay);
  EXPECT_FALSE(host.files.exists(handicap::CONFIG_FILE));
}
