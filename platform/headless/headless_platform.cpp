/*
 * Feeds a test's keys to the program from two queues: typed-ahead keys, which poll and
 * discardWaiting see, and scripted keys, which only a blocking read takes once nothing is waiting.
 * Each key handed over is reported through onRead first.
 */
#include "platform/headless/headless_platform.h"

namespace platform {

void HeadlessKeyboard::script(std::initializer_list<Key> keys) {
  script_.insert(script_.end(), keys.begin(), keys.end());
}

void HeadlessKeyboard::scriptText(std::string_view text) {
  for (char c : text) {
    script_.push_back(charKey(c));
  }
}

void HeadlessKeyboard::typeAhead(std::initializer_list<Key> keys) {
  waiting_.insert(waiting_.end(), keys.begin(), keys.end());
}

std::optional<Key> HeadlessKeyboard::poll() {
  if (waiting_.empty()) {
    return std::nullopt;
  }
  const Key key = waiting_.front();
  waiting_.pop_front();
  if (onRead) {
    onRead(key);
  }
  return key;
}

Key HeadlessKeyboard::read() {
  std::deque<Key>& source = waiting_.empty() ? script_ : waiting_;
  if (source.empty()) {
    throw ScriptEnded{};
  }
  const Key key = source.front();
  source.pop_front();
  if (onRead) {
    onRead(key);
  }
  return key;
}

}  // namespace platform
