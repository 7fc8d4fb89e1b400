/*
 * Turns queued tones into square wave samples, taking the next tone whenever the current one has
 * no samples left. Nothing here locks, so queue and render must not run at the same time.
 */
#include "platform/window/SpeakerWave.h"

#include <algorithm>
#include <cmath>

namespace starwrest {

SpeakerWave::SpeakerWave(int sampleRate) : sampleRate_(sampleRate), fadeStep_(1000.0 / sampleRate) {}

void SpeakerWave::queue(const Tone& tone) {
  if (ticksWaiting() <= kMostTicksWaiting) tones_.push_back(tone);
}

double SpeakerWave::ticksWaiting() const {
  double ticks = static_cast<double>(samplesLeft_) * kTicksPerSecond / sampleRate_;
  for (const Tone& tone : tones_) ticks += std::max(tone.ticks, 0.0);
  return ticks;
}

bool SpeakerWave::startNextTone() {
  if (tones_.empty()) return false;
  const Tone tone = tones_.front();
  tones_.pop_front();
  // At 48000 samples a second one tick is 2637.36 samples: the first such tone gets 2637 and
  // carries 0.36, the next gets 2638, so rounding errors do not add up.
  const double exact = std::max(tone.ticks, 0.0) * sampleRate_ / kTicksPerSecond + owedSamples_;
  samplesLeft_ = std::llround(exact);
  owedSamples_ = exact - static_cast<double>(samplesLeft_);
  hertz_ = tone.hertz;
  return true;
}

void SpeakerWave::render(std::span<std::int16_t> out) {
  for (std::int16_t& sample : out) {
    // A loop, because a very short tone can round to no samples at all.
    while (samplesLeft_ == 0 && startNextTone()) {
    }
    const bool sounding = samplesLeft_ > 0 && hertz_ > 0;
    gain_ = sounding ? std::min(1.0, gain_ + fadeStep_) : std::max(0.0, gain_ - fadeStep_);
    const double level = phase_ < sampleRate_ / 2.0 ? kAmplitude : -kAmplitude;
    sample = static_cast<std::int16_t>(std::lround(gain_ * level));
    // The phase stands still in a rest, so the fade-out lowers a steady level.
    if (sounding) phase_ = std::fmod(phase_ + hertz_, static_cast<double>(sampleRate_));
    if (samplesLeft_ > 0) --samplesLeft_;
  }
}

}  // namespace starwrest
