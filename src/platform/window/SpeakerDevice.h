#pragma once

#include <SDL.h>

#include "platform/window/SpeakerWave.h"

namespace starwrest {

// Plays the speaker wave on the default sound device. Without a usable device
// it says so in one line and every tone is dropped.
class SpeakerDevice {
 public:
  SpeakerDevice();
  ~SpeakerDevice();
  SpeakerDevice(const SpeakerDevice&) = delete;
  SpeakerDevice& operator=(const SpeakerDevice&) = delete;

  void play(const SpeakerWave::Tone& tone);
  // Stops the device while the wave is silent, so that an idle game costs nothing.
  void pauseWhenSilent();

 private:
  bool open();
  static void fill(void* self, Uint8* stream, int length);

  SDL_AudioDeviceID device_ = 0;
  SpeakerWave wave_{48000};
  bool paused_ = true;
};

}  // namespace starwrest
