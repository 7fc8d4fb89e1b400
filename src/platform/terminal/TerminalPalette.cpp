#include "platform/terminal/TerminalPalette.h"

#include <cstdlib>

#include "platform/PcColours.h"

namespace starwrest {

namespace {

// Pair 0 cannot be defined freely: it stays white on black, so the pair that
// would otherwise hold white on black takes over black on black.
int swapWithWhiteOnBlack(int index, int backgrounds) {
  const int whiteOnBlack = 7 * backgrounds;
  if (index == whiteOnBlack) return 0;
  if (index == 0) return whiteOnBlack;
  return index;
}

bool noColourAsked() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != '\0';
}

// Terminals that take colours as RGB values say so with the extended RGB flag.
bool announcesDirectColour() { return tigetflag("RGB") > 0; }

}  // namespace

void TerminalPalette::start(bool themeColours) {
  if (!has_colors() || start_color() == ERR || COLORS < 8 || COLOR_PAIRS < 64) return;
  shown_.colour = true;
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  // The PC's colours take a pair for each of the 256 combinations besides pair 0.
  shown_.scheme = COLOR_PAIRS > 256 ? colourSchemeFor(COLORS, announcesDirectColour(), themeColours || noColourAsked())
                                    : ColourScheme::theme;
  if (shown_.scheme == ColourScheme::theme) {
    startThemeColours();
  } else {
    startPcColours();
  }
}

void TerminalPalette::startPcColours() {
  shown_.foregrounds = shown_.backgrounds = 16;
  for (int foreground = 0; foreground < 16; ++foreground) {
    for (int background = 0; background < 16; ++background) {
      init_extended_pair(1 + foreground * 16 + background, colourNumberOf(shown_.scheme, foreground),
                         colourNumberOf(shown_.scheme, background));
    }
  }
}

void TerminalPalette::startThemeColours() {
  if (COLORS >= 16 && COLOR_PAIRS >= 256) {
    shown_.foregrounds = shown_.backgrounds = 16;
  } else if (COLORS >= 16 && COLOR_PAIRS >= 128) {
    shown_.foregrounds = 16;
  }
  for (int index = 1; index < shown_.foregrounds * shown_.backgrounds; ++index) {
    const int combination = swapWithWhiteOnBlack(index, shown_.backgrounds);
    init_pair(static_cast<short>(index), static_cast<short>(combination / shown_.backgrounds),
              static_cast<short>(combination % shown_.backgrounds));
  }
}

// The pair of PC colours, from those set up for the scheme.
short TerminalPalette::pairOf(int foreground, int background) const {
  if (shown_.scheme != ColourScheme::theme) return static_cast<short>(1 + foreground * 16 + background);
  const int index = terminalColourOf(foreground) * shown_.backgrounds + terminalColourOf(background);
  return static_cast<short>(swapWithWhiteOnBlack(index, shown_.backgrounds));
}

TerminalPalette::Style TerminalPalette::styleOf(std::uint8_t attribute, bool blinkEnabled) const {
  const CellLook look = cellLook(shown_, attribute, blinkEnabled);
  Style style;
  if (look.blink) style.attributes |= A_BLINK;
  if (look.bold) style.attributes |= A_BOLD;
  if (look.reverse) style.attributes |= A_REVERSE;
  if (shown_.colour) style.pair = pairOf(look.foreground, look.background);
  return style;
}

}  // namespace starwrest
