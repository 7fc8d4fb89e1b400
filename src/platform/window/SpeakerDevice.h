#pragma once

#include <SDL.h>

#include "platform/window/SpeakerWave.h"

namespace starwrest {

// Plays the speaker wave on the default sound device. Without a usable device
// it says so in one line and every tone is dropped. The device is open only
// while there is something to play: a paused device's thread still wakes for
// every buffer of silence.
class SpeakerDevice {
 public:
  SpeakerDevice();
  ~SpeakerDevice();
  SpeakerDevice(const SpeakerDevice&) = delete;
  SpeakerDevice& operator=(const SpeakerDevice&) = delete;

  void play(const SpeakerWave::Tone& tone);
  // Closes the device while the wave is silent, so that an idle game costs nothing.
  void closeWhenSilent();

 private:
  // The sound library's own messages are kept off the terminal.
  static bool startAudio();
  bool open();
  static void fill(void* self, Uint8* stream, int length);

  bool available_ = false;
  SDL_AudioDeviceID device_ = 0;
  SpeakerWave wave_{48000};
};

}  // namespace starwrest
