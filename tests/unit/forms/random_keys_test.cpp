/*
 * Each stream seeds a Mersenne Twister and scripts all of its keys before the form runs. It
 * replaces the harness keyboard hook with an invariant check, then reruns editForm without a reset
 * until the keys run out. Streams with even seeds also write blanks to the message line after each
 * field edit. A leave hook sends the cursor back from DECIMALS when that field's text starts with
 * '9'. The test stops at the first seed that reports a failure.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "forms/form_engine.h"
#include "platform/screen_routines.h"
#include "support/form_invariants.h"
#include "unit/forms/form_harness.h"

// Random key streams typed into the sample form, with the engine's invariants
// checked before every key it reads.
namespace {

using namespace forms::form_harness;
using namespace form_invariants;

constexpr int SEEDS = 100;
constexpr int KEYS_PER_SEED = 300;

platform::Key randomKey(std::mt19937& rng) {
  static constexpr std::array<platform::Key, 14> SPECIAL = {
      platform::keys::LEFT,          platform::keys::RIGHT, platform::keys::UP,
      platform::keys::DOWN,          platform::keys::HOME,  platform::keys::END,
      platform::keys::INS,           platform::keys::DEL,   platform::keys::ENTER_KEY,
      platform::keys::BACKSPACE_KEY, platform::keys::F(1),  platform::keys::PGDN,
      platform::keys::TAB_KEY,       platform::Key{200, 0}};
  static constexpr std::string_view PRINTABLE = "0123456789 .-+/:aZyNmFx!";
  // pick is taken from 0..99. Values below 2 give Esc (2 in 100), 2..44 a key from SPECIAL (43),
  // 45..74 a digit (30), and the rest a character from PRINTABLE (25).
  const std::uint32_t pick = rng() % 100;
  if (pick < 2) {
    return platform::keys::ESC_KEY;
  }
  if (pick < 45) {
    return SPECIAL[rng() % SPECIAL.size()];
  }
  if (pick < 75) {
    return platform::charKey(static_cast<char>('0' + rng() % 10));
  }
  return platform::charKey(PRINTABLE[rng() % PRINTABLE.size()]);
}

class RandomKeys {
 public:
  RandomKeys(std::uint32_t seed, bool blankMessageLine) : seed_(seed) {
    if (blankMessageLine) {
      harness.afterFieldEdit = [this] {
        platform::showMessageLine(harness.host.screen, platform::MESSAGE_ROW, 15, 1, "  ");
      };
    }
    // A leave hook that sends the user elsewhere now and then.
    harness.form.onFieldLeft = [](const forms::FieldTexts& texts, int field) {
      return field == DECIMALS && texts[DECIMALS].front() == '9'
                 ? forms::FieldDecision::goTo(THREE_DIGITS)
                 : forms::FieldDecision::goOn();
    };
    paintPattern(harness.host.screen);
    // A seed always yields the same stream, so the seed named in a report reproduces that failure.
    std::mt19937 rng(seed);
    for (int i = 0; i < KEYS_PER_SEED; ++i) {
      harness.host.keyboard.scriptKey(randomKey(rng));
    }
    // This replaces the harness's own onRead hook, so checkpoint does not work on this harness.
    harness.host.keyboard.onRead = [this](platform::Key) { checkInvariants(); };
  }

  void run() {
    // Only the first run resets to defaults; later runs go on from the record as it was left. The
    // loop is capped, so a form that keeps returning without reading keys ends with finished still
    // true, and the expectation below reports it.
    bool finished = harness.run(true);
    for (int forms = 0; finished && forms <= KEYS_PER_SEED; ++forms) {
      finished = harness.run(false);
    }
    EXPECT_FALSE(finished) << "the form went on without reading keys, seed " << seed_;
  }

  FormHarness harness;

 private:
  void checkInvariants() {
    // keysRead_ counts the key about to be read, so the report names the key before which the
    // invariant broke.
    ++keysRead_;
    // After the first failure no further checks are made, so a stream reports at most once.
    const std::string broken = failed_ ? "" : brokenFormInvariant(harness);
    if (!broken.empty()) {
      failed_ = true;  // one report per stream
      ADD_FAILURE() << "seed " << seed_ << ", before key " << keysRead_ << ", field "
                    << harness.engine.currentField << ": " << broken;
    }
  }

  std::uint32_t seed_;
  int keysRead_ = 0;
  bool failed_ = false;
};

TEST(RandomKeys, KeepTheCursorTheFieldTextsAndTheScreenInOrder) {
  for (std::uint32_t seed = 1; seed <= SEEDS; ++seed) {
    // Even seeds turn on the message-line blanking, so half of the streams cover each case.
    RandomKeys stream(seed, seed % 2 == 0);
    stream.run();
    if (testing::Test::HasFailure()) {
      return;  // the first failing stream is report enough
    }
  }
}

}  // namespace
