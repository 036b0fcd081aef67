#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "forms/form_engine.h"
#include "unit/forms/form_harness.h"

// Random key streams typed into the sample form, with the engine's invariants
// checked before every key it reads.
namespace {

using namespace form_harness;

constexpr int SEEDS = 100;
constexpr int KEYS_PER_SEED = 300;

Key randomKey(std::mt19937& rng) {
  static constexpr std::array<Key, 14> SPECIAL = {
      keys::LEFT, keys::RIGHT, keys::UP,      keys::DOWN,      keys::HOME,
      keys::END,  keys::INS,   keys::DEL,     keys::ENTER_KEY, keys::BACKSPACE_KEY,
      keys::F(1), keys::PGDN,  keys::TAB_KEY, Key{200, 0}};
  static constexpr std::string_view PRINTABLE = "0123456789 .-+/:aZyNmFx!";
  const std::uint32_t pick = rng() % 100;
  if (pick < 2) {
    return keys::ESC_KEY;
  }
  if (pick < 45) {
    return SPECIAL[rng() % SPECIAL.size()];
  }
  if (pick < 75) {
    return charKey(static_cast<char>('0' + rng() % 10));
  }
  return charKey(PRINTABLE[rng() % PRINTABLE.size()]);
}

char patternAt(int row, int column) {
  return static_cast<char>('a' + (row * 80 + column) % 26);
}

class RandomKeys {
 public:
  RandomKeys(std::uint32_t seed, FormProgram program) : harness(program), seed_(seed) {
    // A leave hook that sends the user elsewhere now and then.
    harness.form.onFieldLeft = [](FormEngine& engine, int field) {
      if (field == DECIMALS && engine.fieldText[DECIMALS].front() == '9') {
        engine.currentField = THREE_DIGITS;
      }
    };
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        harness.host.screen.setCell(row, column,
                                    Cell{static_cast<std::uint8_t>(patternAt(row, column)), 0x1e});
      }
    }
    std::mt19937 rng(seed);
    for (int i = 0; i < KEYS_PER_SEED; ++i) {
      harness.host.keyboard.scriptKey(randomKey(rng));
    }
    harness.host.keyboard.onRead = [this](Key) { checkInvariants(); };
  }

  void run() {
    bool finished = harness.run(true);
    for (int forms = 0; finished && forms <= KEYS_PER_SEED; ++forms) {
      finished = harness.run(false);
    }
    EXPECT_FALSE(finished) << "the form went on without reading keys, seed " << seed_;
  }

  FormHarness harness;

 private:
  // The cells of the fields, found once the table is loaded.
  const std::array<bool, 25 * 80>& fieldCells() {
    if (!fieldCellsFound_) {
      for (int n = 1; n <= harness.engine.fieldCount; ++n) {
        const FieldDef& field = harness.field(n);
        for (int column = field.column; column < field.column + field.width; ++column) {
          fieldCells_[static_cast<std::size_t>((field.row - 1) * 80 + column - 1)] = true;
        }
      }
      fieldCellsFound_ = true;
    }
    return fieldCells_;
  }

  // The first broken invariant, or nothing.
  std::string brokenInvariant() {
    const FormEngine& engine = harness.engine;
    if (engine.currentField < 1 || engine.currentField > engine.fieldCount) {
      return "no current field";
    }
    const FieldDef& current = harness.field(engine.currentField);
    const CursorState& cursor = harness.host.screen.cursor();
    if (!cursor.visible || cursor.row != current.row || cursor.column != engine.cursorColumn ||
        engine.cellPos != cursor.column - current.column + 1 ||
        !isEditableCell(current, engine.cellPos)) {
      return "the cursor is not on an editable cell of the field";
    }
    for (int n = 1; n <= engine.fieldCount; ++n) {
      const FieldDef& field = harness.field(n);
      const std::string& text = harness.text(n);
      if (static_cast<int>(text.size()) != field.width) {
        return "field " + std::to_string(n) + " lost its width: '" + text + "'";
      }
      for (int cell = 1; cell <= field.width; ++cell) {
        if (!isEditableCell(field, cell) && text[cell - 1] != field.picture[cell - 1]) {
          return "field " + std::to_string(n) + " lost a literal: '" + text + "'";
        }
      }
      if (harness.shownField(n) != text) {
        return "field " + std::to_string(n) + " shows '" + harness.shownField(n) + "' for '" +
               text + "'";
      }
    }
    const std::array<bool, 25 * 80>& inField = fieldCells();
    for (int row = 1; row < 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        if (!inField[static_cast<std::size_t>((row - 1) * 80 + column - 1)] &&
            harness.host.screen.cell(row, column).character != patternAt(row, column)) {
          return "row " + std::to_string(row) + " column " + std::to_string(column) + " changed";
        }
      }
    }
    return "";
  }

  void checkInvariants() {
    ++keysRead_;
    const std::string broken = failed_ ? "" : brokenInvariant();
    if (!broken.empty()) {
      failed_ = true;  // one report per stream
      ADD_FAILURE() << "seed " << seed_ << ", before key " << keysRead_ << ", field "
                    << harness.engine.currentField << ": " << broken;
    }
  }

  std::uint32_t seed_;
  int keysRead_ = 0;
  std::array<bool, 25 * 80> fieldCells_{};
  bool fieldCellsFound_ = false;
  bool failed_ = false;
};

TEST(RandomKeys, KeepTheCursorTheFieldTextsAndTheScreenInOrder) {
  for (std::uint32_t seed = 1; seed <= SEEDS; ++seed) {
    RandomKeys stream(seed, seed % 2 == 0 ? FormProgram::Handicap : FormProgram::Enrol);
    stream.run();
    if (testing::Test::HasFailure()) {
      return;  // the first failing stream is report enough
    }
  }
}

}  // namespace
