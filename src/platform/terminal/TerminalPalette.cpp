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
  colour_ = true;
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  // The PC's colours take a pair for each of the 256 combinations besides pair 0.
  scheme_ = COLOR_PAIRS > 256 ? colourSchemeFor(COLORS, announcesDirectColour(), themeColours || noColourAsked())
                              : ColourScheme::theme;
  if (scheme_ == ColourScheme::theme) {
    startThemeColours();
  } else {
    startPcColours();
  }
}

void TerminalPalette::startPcColours() {
  foregrounds_ = backgrounds_ = 16;
  for (int foreground = 0; foreground < 16; ++foreground) {
    for (int background = 0; background < 16; ++background) {
      init_extended_pair(1 + foreground * 16 + background, colourNumberOf(scheme_, foreground),
                         colourNumberOf(scheme_, background));
    }
  }
}

void TerminalPalette::startThemeColours() {
  if (COLORS >= 16 && COLOR_PAIRS >= 256) {
    foregrounds_ = backgrounds_ = 16;
  } else if (COLORS >= 16 && COLOR_PAIRS >= 128) {
    foregrounds_ = 16;
  }
  for (int index = 1; index < foregrounds_ * backgrounds_; ++index) {
    const int combination = swapWithWhiteOnBlack(index, backgrounds_);
    init_pair(static_cast<short>(index), static_cast<short>(combination / backgrounds_),
              static_cast<short>(combination % backgrounds_));
  }
}

// The pair of PC colours, from those set up for the scheme.
short TerminalPalette::pairOf(int foreground, int background) const {
  if (scheme_ != ColourScheme::theme) return static_cast<short>(1 + foreground * 16 + background);
  const int index = terminalColourOf(foreground) * backgrounds_ + terminalColourOf(background);
  return static_cast<short>(swapWithWhiteOnBlack(index, backgrounds_));
}

TerminalPalette::Style TerminalPalette::styleOf(std::uint8_t attribute, bool blinkEnabled) const {
  Style style;
  int foreground = attribute & 15;
  int background = (attribute >> 4) & 7;
  if ((attribute & 0x80) != 0) {
    if (blinkEnabled) {
      style.attributes |= A_BLINK;
    } else {
      background |= 8;
    }
  }
  if (foregrounds_ < 16 && foreground >= 8) {
    style.attributes |= A_BOLD;
    foreground &= 7;
  }
  if (backgrounds_ < 16) background &= 7;
  if (!colour_) {
    if (background != 0) style.attributes |= A_REVERSE;
    return style;
  }
  style.pair = pairOf(foreground, background);
  return style;
}

}  // namespace starwrest
