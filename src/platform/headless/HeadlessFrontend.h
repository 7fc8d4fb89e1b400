#pragma once

#include <deque>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/Frontend.h"
#include "platform/KeyBuffer.h"

namespace starwrest {

// Thrown when the game waits for a key that the script does not hold: the
// scripted run is over.
struct KeysExhausted : std::runtime_error {
  KeysExhausted() : std::runtime_error("the scripted keys are used up") {}
};

// The front end the tests drive: scripted keys, a virtual clock that sleeps
// and waits advance instantly, and a record of beeps, tones and pauses.
//
// A key scripted with a delay is pressed at its time, whatever the game does:
// when that time comes during a pause, the key goes into the PC's keyboard
// buffer of 15 keys, or is lost with a beep when the buffer is full. Keys
// scripted without a delay are typed as the game asks for them.
class HeadlessFrontend : public Frontend {
 public:
  struct Tone {
    double hertz;
    double ticks;
    friend bool operator==(const Tone&, const Tone&) = default;
  };

  // Each character of the text becomes one key, available at once.
  void type(std::string_view cp437);
  // One key, available `delay` after the previous scripted key became available
  // (or after now, when the queue is empty); pressed at that time when the
  // delay is not zero.
  void pushKey(const Key& key, Nanoseconds delay = Nanoseconds::zero());

  void present(const TextScreen& screen) override;
  std::optional<Key> readKey(Nanoseconds timeout) override;
  void playTone(double hertz, double ticks) override { tones.push_back({hertz, ticks}); }
  void beep() override { ++beeps; }
  Nanoseconds now() override { return clock; }
  void sleepFor(Nanoseconds duration) override;

  bool keysLeft() const { return !script_.empty() || !buffer_.empty(); }

  Nanoseconds clock{0};
  int beeps = 0;
  int presents = 0;
  std::vector<Tone> tones;
  std::vector<Nanoseconds> sleeps;

 private:
  struct ScriptedKey {
    Key key;
    Nanoseconds availableAt;
    bool onTime;
  };
  // The keys pressed on time up to `until` go into the buffer.
  void pressKeysDue(Nanoseconds until);

  std::deque<ScriptedKey> script_;
  KeyBuffer buffer_;
};

}  // namespace starwrest
