#pragma once

#include <cstdint>

namespace starwrest {

// How a terminal shows the PC's 16 colours: by its theme's 16 (whatever they
// look like), by the nearest entries of the fixed part of a 256-colour palette,
// or by their exact values where it takes direct colour.
enum class ColourScheme { theme, nearest256, direct };

ColourScheme colourSchemeFor(int colours, bool announcesDirectColour, bool themeChosen);

// The entry of the 256-colour palette nearest to 0xRRGGBB, from the 6 x 6 x 6
// cube (16..231) and the grey ramp (232..255), which terminals do not theme.
int nearest256(std::uint32_t rgb);

// The curses colour number that shows PC colour 0..15 in the scheme.
int colourNumberOf(ColourScheme scheme, int pcColour);

}  // namespace starwrest
