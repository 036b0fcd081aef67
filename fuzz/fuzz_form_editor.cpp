#include <array>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "platform/screen_routines.h"
#include "support/form_invariants.h"
#include "unit/forms/form_harness.h"

// Each byte after the first picks a key typed into the sample form; the first picks
// whether the engine's policy clears the message line after each field edit. The invariants are
// checked before every key the editor reads.
namespace {

using namespace forms::form_harness;

constexpr std::array<platform::Key, 20> SPECIAL = {
    platform::keys::LEFT,
    platform::keys::RIGHT,
    platform::keys::UP,
    platform::keys::DOWN,
    platform::keys::HOME,
    platform::keys::END,
    platform::keys::INS,
    platform::keys::DEL,
    platform::keys::ENTER_KEY,
    platform::keys::BACKSPACE_KEY,
    platform::keys::F(1),
    platform::keys::F(10),
    platform::keys::PGDN,
    platform::keys::PGUP,
    platform::keys::TAB_KEY,
    platform::keys::ESC_KEY,
    platform::extendedKey(platform::keys::SCAN_SHIFT_TAB),
    platform::keys::F(12),
    platform::keys::F(5),
    platform::Key{200, 0}};

platform::Key keyOf(std::uint8_t byte) {
  if (byte >= 0x20 && byte < 0x7F) {
    return platform::charKey(static_cast<char>(byte));
  }
  return SPECIAL[byte % SPECIAL.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  FormHarness harness;
  if (data[0] % 2 == 0) {
    // A policy that clears the message line after each field edit, as a program may.
    harness.afterFieldEdit = [&harness] {
      platform::showMessageLine(harness.host.screen, platform::MESSAGE_ROW, 15, 1, "  ");
    };
  }
  // A leave hook that sends the user elsewhere, as the programs' own hooks may.
  harness.form.onFieldLeft = [](const forms::FieldTexts& texts, int field) {
    return field == DECIMALS && texts[DECIMALS].front() == '9'
               ? forms::FieldDecision::goTo(THREE_DIGITS)
               : forms::FieldDecision::goOn();
  };
  form_invariants::paintPattern(harness.host.screen);
  for (std::size_t i = 1; i < size; ++i) {
    harness.host.keyboard.scriptKey(keyOf(data[i]));
  }
  harness.host.keyboard.onRead = [&harness](platform::Key) {
    requireNothingBroken(form_invariants::brokenFormInvariant(harness));
  };
  // Each finished form starts again on the keys left, until they run out.
  bool finished = harness.run(true);
  for (std::size_t forms = 0; finished; ++forms) {
    if (forms > size) {
      requireNothingBroken("the form went on without reading keys");
    }
    finished = harness.run(false);
  }
  return 0;
}
