/*
 * Feeds a queue of script steps to the game through its key reads. Each read that may wait first
 * runs the steps that are due, which type keys, set the end of a wait or save the last presented
 * screen. The game's own end saves the remaining shots and drops the other steps.
 */
#include "platform/window/shot/ShotFrontend.h"

#include <algorithm>

namespace starwrest {

ShotFrontend::ShotFrontend(const ShotScript& script, SaveShot save)
    : steps_(script.steps.begin(), script.steps.end()), save_(std::move(save)) {}

void ShotFrontend::present(const TextScreen& screen) {
  HeadlessFrontend::present(screen);
  shown_ = screen;
}

std::optional<Key> ShotFrontend::readKey(Nanoseconds timeout) {
  if (!keysLeft() && timeout > Nanoseconds::zero() && !runSteps()) {
    // The clock moves by the shorter of the two: with 3 seconds of a wait left and a timeout of 1,
    // it advances 1 second and no key is returned.
    const Nanoseconds step = std::min(timeout, waitEnd_ - clock);
    clock += step;
    return std::nullopt;
  }
  return HeadlessFrontend::readKey(timeout);
}

void ShotFrontend::finish() {
  for (const ShotScript::Step& step : steps_) {
    if (const auto* shot = std::get_if<ShotScript::Shot>(&step)) save_(shown_, *shot);
  }
  steps_.clear();
}

void ShotFrontend::play(const std::function<void()>& game) {
  try {
    game();
    finish();
  } catch (const KeysExhausted&) {
  }
}

bool ShotFrontend::runSteps() {
  while (!keysLeft() && !steps_.empty()) {
    if (clock < waitEnd_) return false;
    // Copied, because pop_front destroys the queued element while the step is still needed.
    const ShotScript::Step step = steps_.front();
    steps_.pop_front();
    if (const auto* keys = std::get_if<ShotScript::Keys>(&step)) type(keys->cp437);
    if (const auto* wait = std::get_if<ShotScript::Wait>(&step)) waitEnd_ = clock + wait->duration;
    if (const auto* shot = std::get_if<ShotScript::Shot>(&step)) save_(shown_, *shot);
  }
  return keysLeft() || clock >= waitEnd_;
}

}  // namespace starwrest
