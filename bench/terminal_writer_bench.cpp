// What the terminal writer sends, and how long it takes, for the changes the
// programs make most: a key typed into a field, a cursor move, a message line
// blanked, a window opening over a screen, and a whole new screen; each on a
// terminal with background colour erase (bce/1) and without (bce/0). Each run takes
// the terminal from the same "before" screen to the same "after" screen, so bytes
// are exact per change. The time includes copying the two 4 KB screen records.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "platform/screen_routines.h"
#include "platform/terminal/screen_writer.h"

namespace {

void drawBackdrop(platform::TextScreen& screen, char fill) {
  screen.setColours(15, 1);
  screen.clear();
  for (int row = 2; row <= 24; row += 2) {
    screen.moveCursor(row, 3);
    screen.writeText(std::string(74, fill));
  }
}

void drawField(platform::TextScreen& screen) {
  drawBackdrop(screen, '.');
  screen.moveCursor(5, 10);
  screen.writeText("Track Name:");
  screen.setColours(0, 7);
  screen.moveCursor(5, 22);
  screen.writeText("SAR         ");
  screen.moveCursor(5, 25);
}

// A framed window with a shadow, as the window library opens them.
void drawWindow(platform::TextScreen& screen) {
  const int top = 8;
  const int left = 20;
  const int rows = 10;
  const int columns = 40;
  screen.setColours(14, 4);
  for (int r = 0; r < rows; ++r) {
    screen.moveCursor(top + r, left);
    std::string line(static_cast<std::size_t>(columns), ' ');
    const bool edge = r == 0 || r == rows - 1;
    line.front() = static_cast<char>(edge ? (r == 0 ? 0xC9 : 0xC8) : 0xBA);
    line.back() = static_cast<char>(edge ? (r == 0 ? 0xBB : 0xBC) : 0xBA);
    if (edge) {
      std::fill(line.begin() + 1, line.end() - 1, static_cast<char>(0xCD));
    }
    screen.writeText(line);
  }
  for (int r = 1; r <= rows; ++r) {
    screen.setAttribute(top + r, left + columns, 0x08);
    screen.setAttribute(top + r, left + columns + 1, 0x08);
  }
  for (int c = 2; c < columns + 2; ++c) {
    screen.setAttribute(top + rows, left + c, 0x08);
  }
  screen.moveCursor(top + 2, left + 3);
  screen.writeText("Add this horse to the list? (Y/N)");
}

// Times the writer taking a terminal that shows the screen `before` draws to the one
// `change` makes of it; `earlier`, when given, was shown first (it decides the
// colours last drawn in).
void measure(benchmark::State& state, const std::function<void(platform::TextScreen&)>& before,
             const std::function<void(platform::TextScreen&)>& change,
             const std::function<void(platform::TextScreen&)>& earlier = {}) {
  platform::WriterSettings settings;
  settings.backgroundColourErase = state.range(0) != 0;
  platform::ShownScreen shownBefore;
  platform::forgetShownScreen(shownBefore, platform::SCREEN_ROWS, platform::SCREEN_COLUMNS);
  platform::TextScreen screen;
  std::string out;
  if (earlier) {
    earlier(screen);
    platform::renderScreen(out, shownBefore, screen, settings);
  }
  before(screen);
  platform::renderScreen(out, shownBefore, screen, settings);
  change(screen);
  std::size_t bytes = 0;
  for (auto _ : state) {
    platform::ShownScreen shown = shownBefore;
    platform::TextScreen changed = screen;
    out.clear();
    platform::renderScreen(out, shown, changed, settings);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void TypedCharacter(benchmark::State& state) {
  // A character typed before this one: the terminal last drew in the field's colours.
  measure(
      state, [](platform::TextScreen& s) { s.writeText("A"); },
      [](platform::TextScreen& s) { s.writeText("T"); }, drawField);
}

void CursorMove(benchmark::State& state) {
  measure(state, drawField, [](platform::TextScreen& s) { s.moveCursor(12, 40); });
}

void MessageLineBlanked(benchmark::State& state) {
  measure(
      state,
      [](platform::TextScreen& s) {
        drawField(s);
        platform::showMessageLine(s, platform::MESSAGE_ROW, 0, 7, "Enter the name of the track");
        s.moveCursor(5, 25);
      },
      [](platform::TextScreen& s) {
        s.setColours(15, 1);
        s.moveCursor(platform::MESSAGE_ROW, 1);
        s.writeText(platform::blankLine);
        s.moveCursor(5, 25);
      });
}

void WindowOpening(benchmark::State& state) {
  measure(
      state, [](platform::TextScreen& s) { drawBackdrop(s, '.'); }, drawWindow);
}

void WholeNewScreen(benchmark::State& state) {
  measure(
      state, [](platform::TextScreen& s) { drawBackdrop(s, '.'); },
      [](platform::TextScreen& s) {
        s.setColours(7, 0);
        s.clear();
        for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
          s.moveCursor(row, 1);
          std::string line;
          for (int column = 0; column < platform::SCREEN_COLUMNS; ++column) {
            line += static_cast<char>('A' + (row + column) % 26);
          }
          s.setColours(row % 16, (row / 3) % 8);
          s.writeText(line);
        }
      });
}

void NewFormScreen(benchmark::State& state) {
  measure(
      state, [](platform::TextScreen& s) { drawBackdrop(s, '.'); }, drawField);
}

void UnchangedScreen(benchmark::State& state) {
  measure(state, drawField, [](platform::TextScreen&) {});
}

}  // namespace

BENCHMARK(TypedCharacter)->ArgName("bce")->Arg(0)->Arg(1);
BENCHMARK(CursorMove)->ArgName("bce")->Arg(0)->Arg(1);
BENCHMARK(MessageLineBlanked)->ArgName("bce")->Arg(0)->Arg(1);
BENCHMARK(WindowOpening)->ArgName("bce")->Arg(0)->Arg(1);
BENCHMARK(WholeNewScreen)->ArgName("bce")->Arg(0)->Arg(1);
BENCHMARK(NewFormScreen)->ArgName("bce")->Arg(0)->Arg(1);
BENCHMARK(UnchangedScreen)->ArgName("bce")->Arg(0)->Arg(1);
