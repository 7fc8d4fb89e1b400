#pragma once

#include <optional>

#include "core/GameState.h"

namespace starwrest {

// Which state a rescue save writes if the program is told to stop now: one
// the loader accepts and from which play goes on as after a load.
class RescuePoint {
 public:
  // During the players' entry the live state holds every completed order.
  void followLive(const GameState& live) {
    live_ = &live;
    copy_.reset();
  }
  // From the end of the entry until the next entry begins, a copy of the
  // state as the last player left it: the turn's resolution is played again.
  void holdCopy(const GameState& state) {
    copy_ = state;
    live_ = nullptr;
  }
  // Before the galaxy is accepted and once the game is over, nothing is saved.
  void clear() {
    live_ = nullptr;
    copy_.reset();
  }
  const GameState* state() const { return copy_ ? &*copy_ : live_; }

 private:
  const GameState* live_ = nullptr;
  std::optional<GameState> copy_;
};

}  // namespace starwrest
