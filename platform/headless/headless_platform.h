#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform {

// The in-memory backend for tests: scripted keys, a fake clock that sleeping
// advances, recorded tones, an in-memory printer and recorded program launches.
// Files are real, in the directory the test gives.

// Thrown by the keyboard when the program waits for a key and the script is used up.
struct ScriptEnded {};

struct RecordedTone {
  int hertz = 0;
  double ticks = 0;
  friend bool operator==(const RecordedTone&, const RecordedTone&) = default;
};

class HeadlessKeyboard : public Keyboard {
 public:
  // Keys the program receives one at a time, each when it next waits for a key.
  void script(std::initializer_list<Key> keys);
  void scriptKey(Key key) { script_.push_back(key); }
  // Characters of a text, one key each.
  void scriptText(std::string_view text);
  // Keys already waiting in the buffer: polling and discarding see them.
  void typeAhead(std::initializer_list<Key> keys);

  std::optional<Key> poll() override;
  Key read() override;
  void discardWaiting() override { waiting_.clear(); }

  // Called with every key just before the program receives it.
  std::function<void(Key)> onRead;
  std::size_t keysLeft() const { return script_.size() + waiting_.size(); }

 private:
  std::deque<Key> script_;
  std::deque<Key> waiting_;
};

class HeadlessSound : public Sound {
 public:
  void tone(int hertz, double ticks) override { tones.push_back({hertz, ticks}); }
  void beep() override { ++beeps; }

  std::vector<RecordedTone> tones;
  int beeps = 0;
};

class HeadlessClock : public Clock {
 public:
  double secondsOfDay() override { return now; }
  void sleep(double seconds) override {
    if (onSleep) {
      onSleep(seconds);
    }
    now += seconds;
    slept += seconds;
  }

  double now = 12 * 3600.0;
  double slept = 0;
  // Called before every sleep, with the program's screen as it stands.
  std::function<void(double)> onSleep;
};

class HeadlessPrinter : public Printer {
 public:
  bool print(std::string_view text) override {
    if (failing) {
      return false;
    }
    printed += text;
    return true;
  }

  std::string printed;
  bool failing = false;
};

class HeadlessLauncher : public Launcher {
 public:
  LaunchResult run(std::string_view program) override {
    launched.emplace_back(program);
    return result;
  }

  std::vector<std::string> launched;
  LaunchResult result = LaunchResult::NotFound;
};

class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(std::filesystem::path directory)
      : files(std::move(directory)), platform{screen, keyboard, sound,   clock,
                                              files,  printer,  launcher} {}
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  TextScreen screen;
  HeadlessKeyboard keyboard;
  HeadlessSound sound;
  HeadlessClock clock;
  Files files;
  HeadlessPrinter printer;
  HeadlessLauncher launcher;
  Platform platform;
};

}  // namespace platform
