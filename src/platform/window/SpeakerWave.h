#pragma once

#include <cstdint>
#include <deque>
#include <span>

namespace starwrest {

// The PC speaker as a square wave: tones of a frequency and a length in clock
// ticks (18.2 a second), played one after another. The wave runs on across
// tone changes, and fades in from silence and out to silence within a
// millisecond so that starting and stopping does not click.
class SpeakerWave {
 public:
  static constexpr double kTicksPerSecond = 18.2;
  static constexpr std::int16_t kAmplitude = 5000;

  struct Tone {
    double hertz;  // 0 or less: a rest
    double ticks;
  };

  // The most sound that a new tone may wait behind: a little more than the
  // longest the game plays at once (the chime of a step back, 21 ticks).
  static constexpr double kMostTicksWaiting = 1.5 * kTicksPerSecond;

  explicit SpeakerWave(int sampleRate);

  // Plays the tone after the others. The game goes on while a tone sounds,
  // so a key held where each press beeps or chimes makes sound faster than
  // it plays: a tone that would wait longer than the limit is dropped, and
  // the sound ends soon after the key is let go.
  void queue(const Tone& tone);
  // The next samples: the queued tones, then silence.
  void render(std::span<std::int16_t> out);
  // Nothing queued and the fade-out done.
  bool silent() const { return tones_.empty() && samplesLeft_ == 0 && gain_ == 0; }

 private:
  bool startNextTone();
  double ticksWaiting() const;

  int sampleRate_;
  double fadeStep_;
  std::deque<Tone> tones_;
  std::int64_t samplesLeft_ = 0;
  double hertz_ = 0;
  double phase_ = 0;          // position in the cycle, in units of 1 / sampleRate_ cycles
  double owedSamples_ = 0;    // the fraction of a sample carried to the next tone
  double gain_ = 0;
};

}  // namespace starwrest
