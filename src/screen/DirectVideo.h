#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Console.h"

namespace starwrest {

// Attribute byte of foreground 0..31 (16..31 blink) on background 0..15.
std::uint8_t makeAttribute(int foreground, int background);

// Writes text straight into the screen cells from (row, column) on, running on
// into the next row past column 80; the cursor and colours stay as they are.
void videoWrite(Console& console, std::string_view text, int row, int column, std::uint8_t attribute);

// Fills the screen with blanks of the attribute in eight interleaved passes
// (cells 0, 7, 1, 6, 2, 5, 3, 4 modulo 8), shown as it goes, in about half a second.
void dissolveScreen(Console& console, std::uint8_t attribute);

// On: attribute bit 7 blinks the foreground. Off: it selects bright backgrounds.
void setBlink(Console& console, bool enable);

// Waits for a key whose character (a..z taken as A..Z) is in `allowed`, or any
// ordinary key when `allowed` is empty; extended keys are ignored.
std::string readKeyFromSet(Console& console, std::string_view allowed);

}  // namespace starwrest
