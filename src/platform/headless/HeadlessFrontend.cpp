/*
 * Replays scripted keys against a virtual clock that waits and sleeps move forward at once; keys
 * due during a sleep pass into the keyboard buffer, which readKey empties before the script.
 */
#include "platform/headless/HeadlessFrontend.h"

#include <algorithm>

namespace starwrest {

void HeadlessFrontend::type(std::string_view cp437) {
  for (char c : cp437) pushKey(Key(1, c));
}

void HeadlessFrontend::pushKey(const Key& key, Nanoseconds delay) {
  // Delays add up along the queue: at clock 0, delays of 5 and 3 make keys available at 5 and 8.
  const Nanoseconds base = script_.empty() ? clock : std::max(clock, script_.back().availableAt);
  script_.push_back({key, base + delay, delay > Nanoseconds::zero()});
}

void HeadlessFrontend::pressKeysDue(Nanoseconds until) {
  // An undelayed key at the front stops the loop, which keeps the script's order.
  while (!script_.empty() && script_.front().onTime && script_.front().availableAt <= until) {
    if (!buffer_.add(script_.front().key)) ++beeps;
    script_.pop_front();
  }
}

void HeadlessFrontend::present(const TextScreen&) { ++presents; }

std::optional<Key> HeadlessFrontend::readKey(Nanoseconds timeout) {
  if (auto key = buffer_.take()) return key;
  if (script_.empty()) {
    if (timeout > Nanoseconds::zero()) throw KeysExhausted();
    return std::nullopt;
  }
  const ScriptedKey& next = script_.front();
  if (next.availableAt > clock + timeout) {
    clock += timeout;
    return std::nullopt;
  }
  // A key already due must not turn the clock back.
  clock = std::max(clock, next.availableAt);
  Key key = next.key;
  script_.pop_front();
  return key;
}

void HeadlessFrontend::sleepFor(Nanoseconds duration) {
  sleeps.push_back(duration);
  clock += duration;
  pressKeysDue(clock);
}

}  // namespace starwrest
