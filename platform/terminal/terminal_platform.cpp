#include "platform/terminal/terminal_platform.h"

#include <cstdlib>

#include "platform/terminal/colour_capability.h"
#include "platform/terminal/signal_watch.h"
#include "platform/terminal/terminal_keyboard.h"
#include "platform/terminal/terminal_services.h"
#include "platform/terminal/terminal_state.h"

namespace platform {

struct TerminalPlatform::Impl {
  explicit Impl(const std::filesystem::path& programDirectory) {
    state.programDirectory = programDirectory;
    openTerminal(state.session);
    // The user's wish for no colours outweighs the terminal's and cap.cfg's colours: the
    // drawing then shows brightness and light backgrounds as on a terminal without any.
    const char* noColor = std::getenv("NO_COLOR");
    state.session.settings.colours =
        honourNoColour(state.session.settings.colours, noColor == nullptr ? "" : noColor);
    // The handlers go in before the terminal is taken, so that no signal finds it
    // raw with nobody to put it back.
    watchSignals();
    startSession(state.session);
    repaintAll(state);
  }

  ~Impl() {
    // The last drawing (enrol clears the screen as it ends) stays visible on a
    // terminal without an alternate screen.
    showScreen(state);
    endSession(state.session);
    stopWatchingSignals();
    closeTerminal(state.session);
  }

  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  TerminalState state;
  TerminalKeyboard keyboard{state};
  TerminalSound sound{state};
  TerminalClock clock{state};
  Files files{"."};
  TerminalPrinter printer{files};
  TerminalLauncher launcher{state};
  Platform services{state.screen, keyboard, sound, clock, files, printer, launcher};
};

TerminalPlatform::TerminalPlatform(const std::filesystem::path& programDirectory)
    : impl_(std::make_unique<Impl>(programDirectory)) {}

TerminalPlatform::~TerminalPlatform() = default;

Platform& TerminalPlatform::platform() {
  return impl_->services;
}

}  // namespace platform
