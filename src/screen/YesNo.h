#pragma once

#include <functional>

#include "core/Game.h"

namespace starwrest {

// Takes keys from nextKey until a Y or an N (either case) comes: true for Y.
// Every other key sounds the error beep.
bool readYesOrNo(Console& console, const std::function<Key()>& nextKey);

// The same over the game's key wait, so the ticker runs meanwhile.
bool keyWaitYesOrNo(Game& game);

}  // namespace starwrest
