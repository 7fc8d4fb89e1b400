#include "platform/AnsiScreen.h"

#include "platform/Cp437.h"
#include "platform/PcColours.h"

namespace starwrest {

namespace {

// The select-graphic-rendition sequence for one attribute byte: bit 7 blinks
// or brightens the background as the screen's blink switch says.
std::string colourSequence(std::uint8_t attribute, bool blinkEnabled) {
  const int foreground = terminalColourOf(attribute & 15);
  int background = terminalColourOf((attribute >> 4) & 7);
  const bool bit7 = (attribute & 0x80) != 0;
  std::string sequence = "\033[0";
  if (bit7 && blinkEnabled) sequence += ";5";
  if (bit7 && !blinkEnabled) background += 8;
  sequence += ";" + std::to_string(foreground < 8 ? 30 + foreground : 90 + foreground - 8);
  sequence += ";" + std::to_string(background < 8 ? 40 + background : 100 + background - 8);
  return sequence + "m";
}

}  // namespace

std::string ansiScreenText(const TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    int shownAttribute = -1;
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const Cell& cell = screen.at(row, column);
      if (cell.attribute != shownAttribute) {
        text += colourSequence(cell.attribute, screen.blinkEnabled);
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
