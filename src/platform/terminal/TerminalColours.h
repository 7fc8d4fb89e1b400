#pragma once

#include <cstdint>

namespace starwrest {

// How a terminal shows the PC's 16 colours: by its theme's 16 (whatever they
// look like), by the nearest entries of the fixed part of a 256-colour palette,
// or by their exact values where it takes direct colour.
enum class ColourScheme { theme, nearest256, direct };

ColourScheme colourSchemeFor(int colours, bool announcesDirectColour, bool themeChosen);

// The colours a terminal shows the screen in: the scheme, and where it has
// fewer, whether it has any and how many of the 16 PC colours it shows as
// foregrounds and as backgrounds (8 or 16).
struct ShownColours {
  ColourScheme scheme = ColourScheme::theme;
  bool colour = true;
  int foregrounds = 16;
  int backgrounds = 16;
};

// How one PC attribute byte looks in those colours: the PC colours of text
// and background it keeps, and the attributes that stand in for the rest
// (bold for a bright foreground of eight, reverse for a background without
// colour) and for bit 7 while it blinks.
struct CellLook {
  int foreground = 7;
  int background = 0;
  bool bold = false;
  bool reverse = false;
  bool blink = false;
};
CellLook cellLook(const ShownColours& shown, std::uint8_t attribute, bool blinkEnabled);

// The entry of the 256-colour palette nearest to 0xRRGGBB, from the 6 x 6 x 6
// cube (16..231) and the grey ramp (232..255), which terminals do not theme.
int nearest256(std::uint32_t rgb);

// The curses colour number that shows PC colour 0..15 in the scheme.
int colourNumberOf(ColourScheme scheme, int pcColour);

}  // namespace starwrest
