// What the terminal writer sends, and how long it takes, for the changes the
// programs make most: a key typed into a field, a cursor move, a window opening
// over a screen, and a whole new screen. Each run takes the terminal from the same
// "before" screen to the same "after" screen, so bytes are exact per change.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/terminal/screen_writer.h"

namespace {

void drawBackdrop(TextScreen& screen, char fill) {
  screen.setColours(15, 1);
  screen.clear();
  for (int row = 2; row <= 24; row += 2) {
    screen.moveCursor(row, 3);
    screen.writeText(std::string(74, fill));
  }
}

void drawField(TextScreen& screen) {
  drawBackdrop(screen, '.');
  screen.moveCursor(5, 10);
  screen.writeText("Track Name:");
  screen.setColours(0, 7);
  screen.moveCursor(5, 22);
  screen.writeText("SAR         ");
  screen.moveCursor(5, 25);
}

// A framed window with a shadow, as the window library opens them.
void drawWindow(TextScreen& screen) {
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

// Times the writer taking a terminal that shows `before` to `after`; `earlier`, when
// given, was shown before `before` (it decides the colours last drawn in).
void measure(benchmark::State& state, const TextScreen& before, const TextScreen& after,
             const TextScreen* earlier = nullptr) {
  WriterSettings settings;
  ShownScreen shownBefore;
  forgetShownScreen(shownBefore, SCREEN_ROWS, SCREEN_COLUMNS);
  std::string out;
  if (earlier != nullptr) {
    renderScreen(out, shownBefore, *earlier, settings);
  }
  renderScreen(out, shownBefore, before, settings);
  std::size_t bytes = 0;
  for (auto _ : state) {
    ShownScreen shown = shownBefore;
    out.clear();
    renderScreen(out, shown, after, settings);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void TypedCharacter(benchmark::State& state) {
  TextScreen earlier;
  drawField(earlier);
  // A character typed before this one: the terminal last drew in the field's colours.
  TextScreen before = earlier;
  before.writeText("A");
  TextScreen after = before;
  after.writeText("T");
  measure(state, before, after, &earlier);
}

void CursorMove(benchmark::State& state) {
  TextScreen before;
  drawField(before);
  TextScreen after = before;
  after.moveCursor(12, 40);
  measure(state, before, after);
}

void WindowOpening(benchmark::State& state) {
  TextScreen before;
  drawBackdrop(before, '.');
  TextScreen after = before;
  drawWindow(after);
  measure(state, before, after);
}

void WholeNewScreen(benchmark::State& state) {
  TextScreen before;
  drawBackdrop(before, '.');
  TextScreen after;
  after.setColours(7, 0);
  after.clear();
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    after.moveCursor(row, 1);
    std::string line;
    for (int column = 0; column < SCREEN_COLUMNS; ++column) {
      line += static_cast<char>('A' + (row + column) % 26);
    }
    after.setColours(row % 16, (row / 3) % 8);
    after.writeText(line);
  }
  measure(state, before, after);
}

void UnchangedScreen(benchmark::State& state) {
  TextScreen screen;
  drawField(screen);
  measure(state, screen, screen);
}

}  // namespace

BENCHMARK(TypedCharacter);
BENCHMARK(CursorMove);
BENCHMARK(WindowOpening);
BENCHMARK(WholeNewScreen);
BENCHMARK(UnchangedScreen);
