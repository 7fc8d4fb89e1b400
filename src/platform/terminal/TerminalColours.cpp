/*
 * Turns PC colours and attribute bytes into what a given terminal can show. colourSchemeFor picks
 * the scheme, cellLook splits an attribute and trades missing colours for bold or reverse, and
 * colourNumberOf maps a PC colour to the scheme's number.
 */
#include "platform/terminal/TerminalColours.h"

#include <array>

#include "platform/PcColours.h"

namespace starwrest {

namespace {

constexpr int kDirectColours = 1 << 24;
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

int red(std::uint32_t rgb) { return static_cast<int>((rgb >> 16) & 255); }
int green(std::uint32_t rgb) { return static_cast<int>((rgb >> 8) & 255); }
int blue(std::uint32_t rgb) { return static_cast<int>(rgb & 255); }

std::uint32_t rgbOf(int red, int green, int blue) {
  return static_cast<std::uint32_t>((red << 16) | (green << 8) | blue);
}

// The RGB value of palette entry 16..255.
std::uint32_t entryRgb(int entry) {
  // The grey ramp runs in steps of 10, from 8 at entry 232 to 238 at entry 255.
  if (entry >= 232) {
    const int grey = 8 + 10 * (entry - 232);
    return rgbOf(grey, grey, grey);
  }
  // The cube offset is read as three base-6 digits, red first: entry 110 gives 94, digits 2, 3, 4,
  // so levels 135, 175, 215.
  const int cube = entry - 16;
  return rgbOf(kCubeLevels[static_cast<std::size_t>(cube / 36)], kCubeLevels[static_cast<std::size_t>(cube / 6 % 6)],
               kCubeLevels[static_cast<std::size_t>(cube % 6)]);
}

int squaredDistance(std::uint32_t a, std::uint32_t b) {
  const int r = red(a) - red(b), g = green(a) - green(b), bl = blue(a) - blue(b);
  return r * r + g * g + bl * bl;
}

}  // namespace

ColourScheme colourSchemeFor(int colours, bool announcesDirectColour, bool themeChosen) {
  if (themeChosen) return ColourScheme::theme;
  // The announcement alone is not enough: with fewer than 2^24 colours the choice falls through to
  // the count below.
  if (announcesDirectColour && colours >= kDirectColours) return ColourScheme::direct;
  if (colours >= 256) return ColourScheme::nearest256;
  return ColourScheme::theme;
}

CellLook cellLook(const ShownColours& shown, std::uint8_t attribute, bool blinkEnabled) {
  CellLook look;
  look.foreground = attribute & 15;
  look.background = (attribute >> 4) & 7;
  if ((attribute & 0x80) != 0) {
    if (blinkEnabled) {
      look.blink = true;
    } else {
      // Without blinking, bit 7 is the background's brightness: attribute 0x9F gives foreground 15
      // on background 9.
      look.background |= 8;
    }
  }
  // With eight foregrounds, colour 12 becomes bold 4.
  if (shown.foregrounds < 16 && look.foreground >= 8) {
    look.bold = true;
    look.foreground &= 7;
  }
  if (shown.backgrounds < 16) look.background &= 7;
  // Tested after the reduction above, so with eight backgrounds a background of 8 has become 0 and
  // is not reversed.
  if (!shown.colour) look.reverse = look.background != 0;
  return look;
}

int nearest256(std::uint32_t rgb) {
  int best = 16;
  for (int entry = 17; entry < 256; ++entry) {
    // The strict comparison keeps the lower entry on a tie.
    if (squaredDistance(entryRgb(entry), rgb) < squaredDistance(entryRgb(best), rgb)) best = entry;
  }
  return best;
}

int colourNumberOf(ColourScheme scheme, int pcColour) {
  switch (scheme) {
    case ColourScheme::theme: return terminalColourOf(pcColour);
    case ColourScheme::nearest256: return nearest256(starwrest::pcColour(pcColour));
    case ColourScheme::direct: {
      // Direct-colour terminals read the numbers below 8 as their theme's
      // colours: black goes as the nearest value above them (green 1 of 255).
      const auto rgb = static_cast<int>(starwrest::pcColour(pcColour));
      return rgb < 8 ? 0x000100 : rgb;
    }
  }
  return terminalColourOf(pcColour);
}

}  // namespace starwrest
