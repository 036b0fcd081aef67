#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "forms/field_checks.h"
#include "forms/form_engine.h"
#include "fuzz_check.h"
#include "platform/headless/headless_platform.h"
#include "platform/screen_routines.h"
#include "program_keys.h"
#include "support/form_invariants.h"

// One of the programs' own forms on its own engine, watched as keys drive it.
// Whenever the editor waits for a key the cursor is on an editable cell of the
// current field, every field keeps its width and shows its text, and nothing outside
// the fields and the form's free areas has changed since the form came up. A hook may
// wait for a key where it likes, on the screen. Between two keys the hooks run a
// bounded number of times, and a finished form holds only texts its fields accept.
namespace form_watch {

struct Area {
  int top;
  int left;
  int bottom;
  int right;
  bool holds(int row, int column) const {
    return row >= top && row <= bottom && column >= left && column <= right;
  }
};

inline const Area MESSAGE_LINE{platform::MESSAGE_ROW, 1, platform::MESSAGE_ROW,
                               platform::SCREEN_COLUMNS};

class FormWatch {
 public:
  FormWatch(platform::HeadlessPlatform& host, forms::FormEngine& engine, forms::FormDef form,
            std::vector<Area> free)
      : host_(host), engine_(engine), form_(std::move(form)), freeAreas_(std::move(free)) {
    hookBound_ = 4 * form_.fieldCount + 8;
    wrapHooks();
    host_.keyboard.onRead = [this](platform::Key) { checkAtKey(); };
  }

  // Runs the form on the keys scripted, again and again until they run out.
  void run(std::size_t keyCount) {
    bool fresh = true;
    for (std::size_t forms = 0;; ++forms) {
      if (forms > keyCount) {
        requireNothingBroken("the form went on without reading keys");
      }
      try {
        forms::editForm(engine_, form_, fresh);
      } catch (const platform::ScriptEnded&) {
        return;
      }
      fresh = false;
      requireNothingBroken(brokenFinishedForm());
    }
  }

 private:
  // Each hook counts as a step and marks the time a key read belongs to it.
  template <typename Hook>
  void wrap(Hook& hook) {
    if (!hook) {
      return;
    }
    hook = [this, inner = hook](auto&&... arguments) {
      if (++hookCalls_ > hookBound_) {
        requireNothingBroken("the hooks ran on without a key being read");
      }
      ++inHook_;
      struct Leave {
        int& depth;
        ~Leave() { --depth; }
      } leave{inHook_};
      return inner(arguments...);
    };
  }

  void wrapHooks() {
    wrap(form_.afterFieldsShown);
    wrap(form_.onFieldEntered);
    wrap(form_.onFieldLeft);
  }

  void checkAtKey() {
    hookCalls_ = 0;
    const platform::CursorState& cursor = host_.screen.cursor();
    if (cursor.row < 1 || cursor.row > platform::SCREEN_ROWS || cursor.column < 1 ||
        cursor.column > platform::SCREEN_COLUMNS) {
      requireNothingBroken("the cursor is off the screen");
    }
    if (inHook_ > 0) {
      return;
    }
    requireNothingBroken(form_invariants::brokenFieldInvariant(engine_, host_.screen));
    const platform::TextScreen& now = host_.screen;
    if (!shownForm_) {
      shownForm_ = now;
      markFreeCells();
      return;
    }
    // A row is compared whole first, as one run of cells: a check per cell at every key
    // would take most of the run.
    for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
      if (std::memcmp(&now.cell(row, 1), &shownForm_->cell(row, 1),
                      platform::SCREEN_COLUMNS * sizeof(platform::Cell)) == 0) {
        continue;
      }
      for (int column = 1; column <= platform::SCREEN_COLUMNS; ++column) {
        if (!free_[static_cast<std::size_t>((row - 1) * platform::SCREEN_COLUMNS + column - 1)] &&
            !(now.cell(row, column) == shownForm_->cell(row, column))) {
          requireNothingBroken("cell " + std::to_string(row) + "," + std::to_string(column) +
                               " changed outside the fields");
        }
      }
    }
  }

  void markFreeCells() {
    free_.assign(platform::SCREEN_ROWS * platform::SCREEN_COLUMNS, false);
    for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
      for (int column = 1; column <= platform::SCREEN_COLUMNS; ++column) {
        bool free = form_invariants::inAField(engine_, row, column);
        for (const Area& area : freeAreas_) {
          free = free || area.holds(row, column);
        }
        free_[static_cast<std::size_t>((row - 1) * platform::SCREEN_COLUMNS + column - 1)] = free;
      }
    }
  }

  std::string brokenFinishedForm() const {
    for (int n = 1; n <= engine_.fieldCount; ++n) {
      const auto index = static_cast<std::size_t>(n);
      if (const auto problem =
              forms::fieldTextProblem(engine_.fields[index], engine_.fieldText[index])) {
        return "field " + std::to_string(n) + " finished with '" + engine_.fieldText[index] +
               "': " + *problem;
      }
    }
    return "";
  }

  platform::HeadlessPlatform& host_;
  forms::FormEngine& engine_;
  forms::FormDef form_;
  std::vector<Area> freeAreas_;
  std::optional<platform::TextScreen> shownForm_;  // the screen as the editor first waited
  std::vector<bool> free_;                         // by cell, row after row: a field or a free area
  int hookBound_ = 0;
  int hookCalls_ = 0;
  int inHook_ = 0;
};

inline void scriptKeys(platform::HeadlessKeyboard& keyboard, const std::uint8_t* data,
                       std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    keyboard.scriptKey(program_keys::keyOf(data[i]));
  }
}

}  // namespace form_watch
