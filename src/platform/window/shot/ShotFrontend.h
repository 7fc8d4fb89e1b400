#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/headless/HeadlessFrontend.h"
#include "platform/window/shot/ShotScript.h"

namespace starwrest {

// The headless front end driven by a shot script: whenever the game waits for
// a key and the typed keys are used up, the next steps run: a wait lets the
// game's clock run on, a shot hands the screen as last presented to `save`,
// keys are typed. When the steps are used up too, the run ends (KeysExhausted).
class ShotFrontend : public HeadlessFrontend {
 public:
  using SaveShot = std::function<void(const TextScreen& screen, const ShotScript::Shot& shot)>;

  ShotFrontend(const ShotScript& script, SaveShot save);

  void present(const TextScreen& screen) override;
  std::optional<Key> readKey(Nanoseconds timeout) override;
  // The game has ended: the shots left in the script show its last screen.
  void finish();
  // Runs `game` on this front end until it ends, then finishes, or until the
  // script is used up.
  void play(const std::function<void()>& game);

 private:
  // Runs steps until keys are queued or a wait holds the game; false at a wait.
  bool runSteps();

  std::deque<ShotScript::Step> steps_;
  SaveShot save_;
  TextScreen shown_;
  Nanoseconds waitEnd_{0};
};

}  // namespace starwrest
