#include "platform/terminal/AnsiScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace starwrest {
namespace {

// The text of row `row` (from 1) of the dump.
std::string dumpLine(const std::string& dump, int row) {
  std::size_t start = 0;
  for (int r = 1; r < row; ++r) start = dump.find('\n', start) + 1;
  return dump.substr(start, dump.find('\n', start) - start);
}

int lineCount(const std::string& dump) { return static_cast<int>(std::count(dump.begin(), dump.end(), '\n')); }

// A screen of 'x' in one attribute, shown in some colours, and the colour
// sequence its dump's first row must begin with.
struct FilledRow {
  ShownColours colours;
  std::uint8_t attribute;
  bool blinkEnabled;
  const char* sequence;
};

// The row is the sequence, the 80 letters and the reset.
void expectRow(const FilledRow& c) {
  TextScreen screen;
  screen.cells.fill(Cell{'x', c.attribute});
  screen.blinkEnabled = c.blinkEnabled;
  EXPECT_EQ(dumpLine(ansiScreenText(screen, c.colours), 1), c.sequence + std::string(80, 'x') + "\033[0m")
      << int(c.attribute) << " " << int(c.colours.scheme) << " " << c.colours.colour << " " << c.colours.foregrounds;
}

TEST(AnsiScreen, ColouredUtf8Lines) {
  TextScreen screen;
  screen.at(1, 1) = Cell{201, 0x1E};
  screen.at(1, 2) = Cell{'A', 0x1E};
  screen.at(1, 3) = Cell{1, 0x1E};
  screen.at(3, 80) = Cell{'z', 0x07};
  const std::string dump = ansiScreenText(screen, {});
  EXPECT_EQ(dumpLine(dump, 1), "\033[0;93;44m\u2554A\u263A\033[0;37;40m" + std::string(77, ' ') + "\033[0m");
  EXPECT_EQ(dumpLine(dump, 2), "\033[0;37;40m" + std::string(80, ' ') + "\033[0m");
  EXPECT_EQ(dumpLine(dump, 3), "\033[0;37;40m" + std::string(79, ' ') + "z\033[0m");
}

// The dump ends after the last row a terminal would show, so that the shell
// prompt after it does not scroll the top row out of a 25-line terminal.
TEST(AnsiScreen, StopsAfterTheLastShownRow) {
  const struct {
    int row;
    Cell cell;
    bool blinkEnabled;
    int lines;
  } cases[] = {
      {18, Cell{'.', 0x07}, true, 18},   // text
      {20, Cell{' ', 0x10}, true, 20},   // a blank on blue
      {21, Cell{' ', 0x8F}, false, 21},  // a blank on a bright background
      {21, Cell{' ', 0x8F}, true, 0},    // a blinking blank on black
      {22, Cell{' ', 0x0F}, true, 0},    // a white blank on black
      {22, Cell{0, 0x07}, true, 0},
      {23, Cell{255, 0x07}, true, 0},
      {25, Cell{'x', 0x07}, true, 25},
  };
  for (const auto& c : cases) {
    TextScreen screen;
    screen.cells.fill(Cell{' ', 0x00});
    screen.at(c.row, 40) = c.cell;
    screen.blinkEnabled = c.blinkEnabled;
    EXPECT_EQ(lineCount(ansiScreenText(screen, {})), c.lines) << c.row;
  }
}

TEST(AnsiScreen, ThemeColoursAndTheBlinkBit) {
  const struct {
    std::uint8_t attribute;
    bool blinkEnabled;
    const char* sequence;
  } cases[] = {
      {0x00, true, "\033[0;30;40m"},   {0x01, true, "\033[0;34;40m"},   {0x02, true, "\033[0;32;40m"},
      {0x03, true, "\033[0;36;40m"},   {0x04, true, "\033[0;31;40m"},   {0x05, true, "\033[0;35;40m"},
      {0x06, true, "\033[0;33;40m"},   {0x07, true, "\033[0;37;40m"},   {0x08, true, "\033[0;90;40m"},
      {0x09, true, "\033[0;94;40m"},   {0x0A, true, "\033[0;92;40m"},   {0x0B, true, "\033[0;96;40m"},
      {0x0C, true, "\033[0;91;40m"},   {0x0D, true, "\033[0;95;40m"},   {0x0E, true, "\033[0;93;40m"},
      {0x0F, true, "\033[0;97;40m"},   {0x40, true, "\033[0;30;41m"},   {0x60, true, "\033[0;30;43m"},
      {0x9F, true, "\033[0;5;97;44m"}, {0x9F, false, "\033[0;97;104m"}, {0xCE, false, "\033[0;93;101m"},
  };
  for (const auto& c : cases) expectRow({{}, c.attribute, c.blinkEnabled, c.sequence});
}

// Where the game showed the PC's own colours, the dump keeps them: the same
// entries of the 256-colour palette, or the exact values (black included).
TEST(AnsiScreen, PcColoursAsTheGameShowedThem) {
  const ShownColours nearest{ColourScheme::nearest256};
  const ShownColours direct{ColourScheme::direct};
  const FilledRow cases[] = {
      {nearest, 0x1E, true, "\033[0;38;5;227;48;5;19m"},
      {nearest, 0x06, true, "\033[0;38;5;130;48;5;16m"},
      {nearest, 0x87, true, "\033[0;5;38;5;248;48;5;16m"},
      {nearest, 0x9F, false, "\033[0;38;5;231;48;5;63m"},
      {direct, 0x1E, true, "\033[0;38;2;255;255;85;48;2;0;0;170m"},
      {direct, 0x00, true, "\033[0;38;2;0;0;0;48;2;0;0;0m"},
      {direct, 0xCE, false, "\033[0;38;2;255;255;85;48;2;255;85;85m"},
  };
  for (const FilledRow& c : cases) expectRow(c);
}

// A terminal of eight colours showed bright foregrounds bold and dark
// backgrounds only; one without colour showed bold and reverse alone: the
// dump shows the screen the same way, with no colour the terminal lacks.
TEST(AnsiScreen, FewerColoursAsTheGameShowedThem) {
  const ShownColours eight{ColourScheme::theme, true, 8, 8};
  const ShownColours sixteenOnEight{ColourScheme::theme, true, 16, 8};
  const ShownColours none{ColourScheme::theme, false, 8, 8};
  const FilledRow cases[] = {
      {eight, 0x1E, true, "\033[0;1;33;44m"},   {eight, 0x9F, false, "\033[0;1;37;44m"},
      {eight, 0x87, true, "\033[0;5;37;40m"},   {sixteenOnEight, 0x9F, false, "\033[0;97;44m"},
      {none, 0x1E, true, "\033[0;1;7m"},        {none, 0x07, true, "\033[0m"},
      {none, 0x0F, true, "\033[0;1m"},          {none, 0x87, true, "\033[0;5m"},
      {none, 0x70, true, "\033[0;7m"},          {none, 0x80, false, "\033[0m"},
  };
  for (const FilledRow& c : cases) expectRow(c);
}

}  // namespace
}  // namespace starwrest
