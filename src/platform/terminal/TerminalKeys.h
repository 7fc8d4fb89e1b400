#pragma once

#include <optional>

#include <curses.h>

#include "platform/Frontend.h"

namespace starwrest {

// The PC key for what wget_wch returned (its status and the character or key
// code); nothing for keys the PC keyboard has no code for.
std::optional<Key> pcKeyFromCurses(int status, wint_t input);

}  // namespace starwrest
