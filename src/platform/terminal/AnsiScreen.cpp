#include "platform/terminal/AnsiScreen.h"

#include "platform/Cp437.h"
#include "platform/PcColours.h"

namespace starwrest {

namespace {

// The parameter of select graphic rendition that shows PC colour 0..15 as
// the text's colour or as its background.
std::string colourParameter(ColourScheme scheme, int colour, bool background) {
  switch (scheme) {
    case ColourScheme::theme: {
      const int number = terminalColourOf(colour);
      const int first = (number < 8 ? 30 : 90) + (background ? 10 : 0);
      return std::to_string(first + number % 8);
    }
    case ColourScheme::nearest256:
      return (background ? "48;5;" : "38;5;") + std::to_string(nearest256(pcColour(colour)));
    case ColourScheme::direct: {
      const std::uint32_t rgb = pcColour(colour);
      return (background ? "48;2;" : "38;2;") + std::to_string(rgb >> 16) + ";" + std::to_string((rgb >> 8) & 255) +
             ";" + std::to_string(rgb & 255);
    }
  }
  return {};
}

// The select-graphic-rendition sequence for one attribute byte, as the
// terminal showed it: bit 7 blinks or brightens the background as the
// screen's blink switch says.
std::string colourSequence(std::uint8_t attribute, bool blinkEnabled, const ShownColours& colours) {
  const CellLook look = cellLook(colours, attribute, blinkEnabled);
  std::string sequence = "\033[0";
  if (look.blink) sequence += ";5";
  if (look.bold) sequence += ";1";
  if (look.reverse) sequence += ";7";
  if (colours.colour) {
    sequence += ";" + colourParameter(colours.scheme, look.foreground, false);
    sequence += ";" + colourParameter(colours.scheme, look.background, true);
  }
  return sequence + "m";
}

// A blank on a black background: nothing a terminal would show.
bool showsNothing(const Cell& cell, bool blinkEnabled) {
  const bool blank = cell.character == ' ' || cell.character == 0 || cell.character == 255;
  const bool brightBackground = (cell.attribute & 0x80) != 0 && !blinkEnabled;
  return blank && (cell.attribute & 0x70) == 0 && !brightBackground;
}

int lastShownRow(const TextScreen& screen) {
  for (int row = TextScreen::kRows; row >= 1; --row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      if (!showsNothing(screen.at(row, column), screen.blinkEnabled)) return row;
    }
  }
  return 0;
}

}  // namespace

std::string ansiScreenText(const TextScreen& screen, const ShownColours& colours) {
  std::string text;
  const int lastRow = lastShownRow(screen);
  for (int row = 1; row <= lastRow; ++row) {
    int shownAttribute = -1;
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const Cell& cell = screen.at(row, column);
      if (cell.attribute != shownAttribute) {
        text += colourSequence(cell.attribute, screen.blinkEnabled, colours);
        shownAttribute = cell.attribute;
      }
      const char character = static_cast<char>(cell.character);
      text += cp437ToUtf8(std::string_view(&character, 1));
    }
    text += "\033[0m\n";
  }
  return text;
}

}  // namespace starwrest
