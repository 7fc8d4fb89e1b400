#pragma once

#include "platform/Console.h"

namespace starwrest {

// A double-line box with its inside cleared, in the console's current colours.
void drawBox(Console& console, int top, int left, int bottom, int right);
// The same outline with the inside left as it is.
void drawFrame(Console& console, int top, int left, int bottom, int right);
// The red box over the left half of the screen (rows 1..24, columns 1..40),
// cleared, in the given foreground: the menus, questions and helps stand in
// it. The colours stay set for its text.
void drawLeftBox(Console& console, int foreground);
// The message box below the map (rows 20..24, columns 47..80), cleared, white
// on red; the colours stay set for the text that goes into it.
void drawMessageBox(Console& console);

}  // namespace starwrest
