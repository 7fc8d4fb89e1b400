#include "platform/window/SpeakerWave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace starwrest {
namespace {

// The samples of the tones, one after another, from silence.
std::vector<std::int16_t> speakerSamples(std::span<const SpeakerWave::Tone> tones, int sampleRate) {
  SpeakerWave wave(sampleRate);
  double ticks = 0;
  for (const auto& tone : tones) {
    wave.queue(tone);
    ticks += std::max(tone.ticks, 0.0);
  }
  std::vector<std::int16_t> samples(static_cast<std::size_t>(std::llround(ticks * sampleRate / SpeakerWave::kTicksPerSecond)));
  wave.render(samples);
  return samples;
}

// Indexes of the samples where the wave turns from negative to positive.
std::vector<std::size_t> risingEdges(const std::vector<std::int16_t>& samples) {
  std::vector<std::size_t> edges;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i - 1] < 0 && samples[i] > 0) edges.push_back(i);
  }
  return edges;
}

TEST(SpeakerWave, ToneLengthAndPeriod) {
  const struct {
    int rate;
    double hertz;
    double ticks;
  } cases[] = {{48000, 1000, 1}, {44100, 441, 1}, {48000, 800, 0.25 * 18.2}, {22050, 2205, 3}};
  for (const auto& c : cases) {
    const SpeakerWave::Tone tone{c.hertz, c.ticks};
    const auto samples = speakerSamples({&tone, 1}, c.rate);
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::lround(c.rate * c.ticks / 18.2))) << c.rate << " " << c.hertz;
    const auto edges = risingEdges(samples);
    ASSERT_GE(edges.size(), 2u);
    for (std::size_t i = 1; i < edges.size(); ++i) {
      ASSERT_EQ(edges[i] - edges[i - 1], static_cast<std::size_t>(c.rate / c.hertz)) << c.rate << " " << c.hertz;
    }
  }
}

// Back-to-back tones leave no gap: after the fade-in every sample is at full level.
TEST(SpeakerWave, TonesFollowWithoutGaps) {
  const std::vector<SpeakerWave::Tone> chime = {{2000, 1}, {2600, 1}, {3000, 1}};
  const auto samples = speakerSamples(chime, 48000);
  ASSERT_EQ(samples.size(), std::size_t{7912});
  EXPECT_LT(std::abs(samples.front()), SpeakerWave::kAmplitude / 10);  // fades in rather than clicking on
  for (std::size_t i = 48; i < samples.size(); ++i) ASSERT_EQ(std::abs(samples[i]), SpeakerWave::kAmplitude) << i;
  const auto edges = risingEdges(samples);
  EXPECT_EQ(edges[2] - edges[1], std::size_t{24});           // 2000 Hz
  EXPECT_EQ(edges.back() - edges[edges.size() - 2], std::size_t{16});  // 3000 Hz
}

// 21 tones of one tick end where 21 ticks end, then the wave fades to silence.
TEST(SpeakerWave, LengthsDoNotDriftAndTheEndFades) {
  SpeakerWave wave(48000);
  for (int k = 0; k < 21; ++k) wave.queue({2000.0 + 50 * k, 1});
  std::vector<std::int16_t> samples(60000);
  wave.render(samples);
  std::size_t end = 48;
  while (end < samples.size() && std::abs(samples[end]) == SpeakerWave::kAmplitude) ++end;
  EXPECT_EQ(end, static_cast<std::size_t>(std::lround(21 * 48000 / 18.2)));
  for (std::size_t i = end; i < end + 48; ++i) ASSERT_LE(std::abs(samples[i]), std::abs(samples[i - 1])) << i;
  EXPECT_EQ(samples[end + 48], 0);
  EXPECT_EQ(samples.back(), 0);
  EXPECT_TRUE(wave.silent());
}

// A key held where each press beeps makes beeps faster than they sound: the
// ones that would wait long behind the others are dropped, so that the
// beeping stops soon after the key is let go.
TEST(SpeakerWave, SoundDoesNotPileUp) {
  constexpr int kRate = 8000;
  SpeakerWave wave(kRate);
  for (int press = 0; press < 100; ++press) wave.queue({800, 0.25 * SpeakerWave::kTicksPerSecond});
  std::vector<std::int16_t> samples(30 * kRate);
  wave.render(samples);
  const auto lastSound = std::find_if(samples.rbegin(), samples.rend(), [](std::int16_t s) { return s != 0; });
  const double seconds = static_cast<double>(samples.rend() - lastSound) / kRate;
  EXPECT_GT(seconds, 1.0);
  EXPECT_LT(seconds, 2.0);
  EXPECT_TRUE(wave.silent());
}

TEST(SpeakerWave, RestIsSilence) {
  const std::vector<SpeakerWave::Tone> tones = {{0, 2}, {-5, 1}};
  for (std::int16_t sample : speakerSamples(tones, 8000)) ASSERT_EQ(sample, 0);
}

}  // namespace
}  // namespace starwrest
