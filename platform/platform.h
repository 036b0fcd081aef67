#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/key.h"
#include "platform/text_screen.h"

namespace platform {

// The services the programs use besides the screen. Two backends implement them:
// the terminal (real use) and headless (tests). They are passed by reference.

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // A key if one is waiting, without waiting (the screen is not shown).
  virtual std::optional<Key> poll() = 0;
  // Waits for one key; the screen is shown first.
  virtual Key read() = 0;
  // Throws away every key already waiting.
  virtual void discardWaiting() = 0;
};

class Sound {
 public:
  virtual ~Sound() = default;
  // A tone of a frequency in hertz for ticks of the 18.2-per-second clock. It does
  // not hold the program up.
  virtual void tone(int hertz, double ticks) = 0;
  virtual void beep() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Local time of day in seconds since midnight, with its fraction.
  virtual double secondsOfDay() = 0;
  // Sleeps; the screen is shown first.
  virtual void sleep(double seconds) = 0;
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Sends printed text (lines ending in LF, form feeds as character 12). False when
  // it could not be printed; the user must then be told.
  virtual bool print(std::string_view text) = 0;
};

enum class LaunchResult { Ran, NotFound, CouldNotStart };

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Runs a companion program to its end, handing it the terminal; the screen is
  // drawn again afterwards.
  virtual LaunchResult run(std::string_view program) = 0;
};

struct Platform {
  TextScreen& screen;
  Keyboard& keyboard;
  Sound& sound;
  Clock& clock;
  Files& files;
  Printer& printer;
  Launcher& launcher;
};

// Thrown to unwind to main, which restores the terminal and exits with the status.
struct ProgramExit {
  int status = 0;
};

}  // namespace platform
