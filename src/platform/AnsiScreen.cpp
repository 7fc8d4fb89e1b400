/*
 * Turns the cell grid into terminal text, row by row from the top down to the last row that shows
 * anything. A colour sequence is written only where the attribute changes within a row.
 */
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
  // The leading 0 resets everything, so blinking from the previous cell does not carry over.
  std::string sequence = "\033[0";
  if (bit7 && blinkEnabled) sequence += ";5";
  if (bit7 && !blinkEnabled) background += 8;
  // Colours 0 to 7 become codes 30 to 37, and 8 to 15 become 90 to 97: 12 gives 94.
  sequence += ";" + std::to_string(foreground < 8 ? 30 + foreground : 90 + foreground - 8);
  sequence += ";" + std::to_string(background < 8 ? 40 + background : 100 + background - 8);
  return sequence + "m";
}

// A blank on a black background: nothing a terminal would show.
bool showsNothing(const Cell& cell, bool blinkEnabled) {
  const bool blank = cell.character == ' ' || cell.character == 0 || cell.character == 255;
  const bool brightBackground = (cell.attribute & 0x80) != 0 && !blinkEnabled;
  return blank && (cell.attribute & 0x70) == 0 && !brightBackground;
}

// Searches from the bottom up; 0 means the whole screen is blank, and the text then comes out
// empty.
int lastShownRow(const TextScreen& screen) {
  for (int row = TextScreen::kRows; row >= 1; --row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      if (!showsNothing(screen.at(row, column), screen.blinkEnabled)) return row;
    }
  }
  return 0;
}

}  // namespace

std::string ansiScreenText(const TextScreen& screen) {
  std::string text;
  const int lastRow = lastShownRow(screen);
  for (int row = 1; row <= lastRow; ++row) {
    // No attribute byte equals -1, so each row opens with its own colour sequence, needed after
    // the reset that ended the row before.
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
    // Resetting before the line break keeps the row's background from spilling into the next
    // terminal line.
    text += "\033[0m\n";
  }
  return text;
}

}  // namespace starwrest
