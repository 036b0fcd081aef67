/*
 * Checks INITWIND, whose arguments after the library set the retrace flag, sound mode, shadow
 * attribute and highlight setting, and signal, which sounds according to the sound mode. The first
 * call on a library marks it initialised and clears the active window; later calls change only the
 * settings and leave open windows alone.
 */
#include "support/window_fixture.h"

namespace {

using LibrarySetup = WindowTest;

// 136 has bit 7 set, and the stored 136 - 128 = 8 keeps the shadow attribute below 128; 7 is kept
// as given.
TEST_F(LibrarySetup, ShadowAttributeIsKeptBelow128) {
  windows::INITWIND(lib, 1, 2, 136, 0);
  EXPECT_EQ(lib.state.shadowAttribute, 8);
  windows::INITWIND(lib, 1, 2, 7, 0);
  EXPECT_EQ(lib.state.shadowAttribute, 7);
}

TEST_F(LibrarySetup, SecondCallChangesOnlyTheSettings) {
  open(3, "", 2, 2, 10, 4, 0x70, 1);
  windows::INITWIND(lib, 0, 1, 7, 5);
  EXPECT_EQ(lib.state.activeWindow, 3);
  EXPECT_FALSE(lib.windowTable[3].isFree());
  EXPECT_EQ(lib.state.retraceFlag, 0);
  EXPECT_EQ(lib.state.soundMode, 1);
  EXPECT_EQ(lib.state.highlightSetting, 5);
}

TEST_F(LibrarySetup, FirstCallLeavesNoActiveWindow) {
  windows::WindowLibrary fresh{host.platform};
  fresh.state.activeWindow = 4;
  windows::INITWIND(fresh, 1, 2, 8, 0);
  EXPECT_TRUE(fresh.state.initialised);
  EXPECT_EQ(fresh.state.activeWindow, windows::NO_WINDOW);
}

// Sound mode 1 records one tone of 1200 and 0.07, mode 2 a beep, and 0, 3 and -1 stay silent.
TEST_F(LibrarySetup, SignalFollowsTheSoundMode) {
  windows::INITWIND(lib, 1, 1, 8, 0);
  windows::signal(lib);
  ASSERT_EQ(host.sound.tones.size(), 1U);
  EXPECT_EQ(host.sound.tones[0], (platform::RecordedTone{1200, 0.07}));
  EXPECT_EQ(host.sound.beeps, 0);

  windows::INITWIND(lib, 1, 2, 8, 0);
  windows::signal(lib);
  EXPECT_EQ(host.sound.beeps, 1);

  for (const int silent : {0, 3, -1}) {
    windows::INITWIND(lib, 1, silent, 8, 0);
    windows::signal(lib);
  }
  EXPECT_EQ(host.sound.beeps, 1);
  EXPECT_EQ(host.sound.tones.size(), 1U);
}

}  // namespace
