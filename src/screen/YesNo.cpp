/*
 * Loops over a key source handed in by the caller, so one answer rule serves different ways of
 * waiting for a key.
 */
#include "screen/YesNo.h"

#include "screen/KeyWait.h"

namespace starwrest {

bool readYesOrNo(Console& console, const std::function<Key()>& nextKey) {
  for (;;) {
    const Key key = nextKey();
    if (key == "Y" || key == "y") return true;
    if (key == "N" || key == "n") return false;
    console.beep();
  }
}

bool keyWaitYesOrNo(Game& game) {
  return readYesOrNo(game.console, [&game] { return keyWait(game); });
}

}  // namespace starwrest
