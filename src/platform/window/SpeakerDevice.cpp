/*
 * Feeds a SpeakerWave to an SDL audio device through a callback. The callback runs on SDL's audio
 * thread, so play and closeWhenSilent take the device lock before they touch the wave. A device
 * closed in silence is opened again by the next tone.
 */
#include "platform/window/SpeakerDevice.h"

#include <cstdio>

#include "platform/window/QuietStandardError.h"

namespace starwrest {

SpeakerDevice::SpeakerDevice() {
  available_ = startAudio() && open();
  if (!available_) {
    // The subsystem may have started even though the device did not open. It is released here
    // because the destructor returns early when nothing is available.
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::fputs("starwrest-window: no sound device, the game plays silently\n", stderr);
  }
}

bool SpeakerDevice::startAudio() {
  const QuietStandardError quiet;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

bool SpeakerDevice::open() {
  const QuietStandardError quiet;
  SDL_AudioSpec wanted{};
  wanted.freq = 48000;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  wanted.callback = &SpeakerDevice::fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return false;
  // The rate obtained may differ from 48000, and the wave counts in samples. SDL opens a device
  // paused, so the callback is not yet reading the wave replaced here.
  wave_ = SpeakerWave(obtained.freq);
  return true;
}

SpeakerDevice::~SpeakerDevice() {
  if (!available_) return;
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SpeakerDevice::fill(void* self, Uint8* stream, int length) {
  auto* speaker = static_cast<SpeakerDevice*>(self);
  speaker->wave_.render({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / sizeof(std::int16_t)});
}

void SpeakerDevice::play(const SpeakerWave::Tone& tone) {
  // If reopening fails, this tone is dropped and the next one tries again.
  if (!available_ || (device_ == 0 && !open())) return;
  SDL_LockAudioDevice(device_);
  wave_.queue(tone);
  SDL_UnlockAudioDevice(device_);
  SDL_PauseAudioDevice(device_, 0);
}

void SpeakerDevice::closeWhenSilent() {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  const bool silent = wave_.silent();
  SDL_UnlockAudioDevice(device_);
  if (!silent) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

}  // namespace starwrest
