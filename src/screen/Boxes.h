#pragma once

#include "platform/Console.h"

namespace starwrest {

// A double-line box with its inside cleared, in the console's current colours.
void drawBox(Console& console, int top, int left, int bottom, int right);
// The same outline with the inside left as it is.
void drawFrame(Console& console, int top, int left, int bottom, int right);

}  // namespace starwrest
