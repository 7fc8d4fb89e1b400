/*
 * Starts curses on terminal types with different colour counts and checks which colours and
 * attributes the palette gives for PC attribute bytes. CursesOn has to come before the palette in
 * each test: the palette then starts on that screen and is gone before the screen is closed.
 * shownAs turns a style back into curses colour numbers, so the tests compare what would be shown
 * and not pair numbers. The process environment is shared state here, because NO_COLOR changes
 * what the palette chooses; the tests that depend on its value hold a NoColourUnset.
 */
#include "platform/terminal/TerminalPalette.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace starwrest {
namespace {

// NO_COLOR unset for the test's span, whatever the caller exported.
struct NoColourUnset {
  // Both ends clear the variable: the constructor drops what the caller exported, the destructor
  // what a test set meanwhile. The caller's value is not put back.
  NoColourUnset() { unsetenv("NO_COLOR"); }
  ~NoColourUnset() { unsetenv("NO_COLOR"); }
  NoColourUnset(const NoColourUnset&) = delete;
  NoColourUnset& operator=(const NoColourUnset&) = delete;
};

// Curses started on a terminal type of our choosing, writing nowhere.
class CursesOn {
 public:
  // newterm returns null for a terminal type it cannot start, where initscr would end the whole
  // test program.
  explicit CursesOn(const char* terminalType)
      : output_(std::fopen("/dev/null", "w")), input_(std::fopen("/dev/null", "r")),
        screen_(newterm(terminalType, output_, input_)) {}
  // endwin still writes to the output stream and delscreen frees the screen that uses both
  // streams, so the files are closed last.
  ~CursesOn() {
    endwin();
    delscreen(screen_);
    std::fclose(output_);
    std::fclose(input_);
  }
  bool started() const { return screen_ != nullptr; }

 private:
  // The streams must stay declared before screen_: members are initialised in declaration order,
  // and newterm needs both already open.
  std::FILE* output_;
  std::FILE* input_;
  SCREEN* screen_;
};

struct Shown {
  // Curses colour numbers, not the PC's: blue is 1 in an attribute byte but COLOR_BLUE is 4, and
  // red is the other way round.
  int foreground;
  int background;
  attr_t attributes;
};

Shown shownAs(const TerminalPalette& palette, std::uint8_t attribute, bool blinkEnabled) {
  const TerminalPalette::Style style = palette.styleOf(attribute, blinkEnabled);
  // No case expects -1, so a pair that cannot be read fails the comparison.
  int foreground = -1;
  int background = -1;
  // The extended call works with int, which direct colours such as 0xAA5500 need; the plain
  // pair_content has only short.
  extended_pair_content(style.pair, &foreground, &background);
  return {foreground, background, style.attributes};
}

// The theme's colours, chosen on a terminal that has more.
TEST(TerminalPalette, SixteenColoursOnSixteen) {
  CursesOn curses("xterm-256color");
  ASSERT_TRUE(curses.started());
  TerminalPalette palette;
  palette.start(true);
  // The low four bits are the foreground, the next three the background. 0x46 is foreground 6 on
  // background 4, so yellow on red. Bit 7 depends on blinkEnabled: 0x9E blinks on blue (1) when it
  // is true, and stands on bright blue (9, COLOR_BLUE + 8) without blinking when it is false.
  const struct {
    std::uint8_t attribute;
    bool blinkEnabled;
    Shown shown;
  } cases[] = {
      {0x07, true, {COLOR_WHITE, COLOR_BLACK, A_NORMAL}},
      {0x00, true, {COLOR_BLACK, COLOR_BLACK, A_NORMAL}},
      {0x1F, true, {COLOR_WHITE + 8, COLOR_BLUE, A_NORMAL}},
      {0x46, true, {COLOR_YELLOW, COLOR_RED, A_NORMAL}},
      {0x3C, true, {COLOR_RED + 8, COLOR_CYAN, A_NORMAL}},
      {0x09, true, {COLOR_BLUE + 8, COLOR_BLACK, A_NORMAL}},
      {0x9E, true, {COLOR_YELLOW + 8, COLOR_BLUE, A_BLINK}},
      {0x9E, false, {COLOR_YELLOW + 8, COLOR_BLUE + 8, A_NORMAL}},
      {0xF0, false, {COLOR_BLACK, COLOR_WHITE + 8, A_NORMAL}},
  };
  for (const auto& c : cases) {
    const Shown shown = shownAs(palette, c.attribute, c.blinkEnabled);
    // The attribute is printed as int because a std::uint8_t would come out as a character.
    EXPECT_EQ(shown.foreground, c.shown.foreground) << int(c.attribute);
    EXPECT_EQ(shown.background, c.shown.background) << int(c.attribute);
    EXPECT_EQ(shown.attributes, c.shown.attributes) << int(c.attribute);
  }
}

TEST(TerminalPalette, EightColoursShowBrightForegroundsBold) {
  CursesOn curses("xterm");
  ASSERT_TRUE(curses.started());
  TerminalPalette palette;
  palette.start(false);
  // Foreground 14 has no number of its own among eight colours, so it becomes yellow (14 - 8 = 6)
  // with A_BOLD. Background 9 has no such way out and falls back to plain blue.
  const Shown yellow = shownAs(palette, 0x9E, false);
  EXPECT_EQ(yellow.foreground, COLOR_YELLOW);
  EXPECT_EQ(yellow.background, COLOR_BLUE);
  EXPECT_EQ(yellow.attributes, A_BOLD);
  const Shown black = shownAs(palette, 0x70, true);
  EXPECT_EQ(black.foreground, COLOR_BLACK);
  EXPECT_EQ(black.background, COLOR_WHITE);
}

TEST(TerminalPalette, PcColoursWhereTheTerminalHasThem) {
  // On 256 colours the expected numbers are all 16 or more, since a theme usually redefines the
  // first 16. Brown, 0xAA5500, becomes 130 = 16 + 3 * 36 + 1 * 6 + 0, which is 0xAF5F00 in the
  // colour cube. On a direct terminal the number is the RGB value itself.
  const struct {
    const char* terminalType;
    std::uint8_t attribute;
    bool blinkEnabled;
    Shown shown;
  } cases[] = {
      {"xterm-256color", 0x06, true, {130, 16, A_NORMAL}},         // brown, not the theme's dark yellow
      {"xterm-256color", 0x07, true, {248, 16, A_NORMAL}},         // light grey
      {"xterm-256color", 0x09, true, {63, 16, A_NORMAL}},          // bright blue
      {"xterm-256color", 0x78, true, {240, 248, A_NORMAL}},        // dark grey on light grey
      {"xterm-256color", 0x9E, true, {227, 19, A_BLINK}},          // yellow on blue, blinking
      {"xterm-256color", 0x9E, false, {227, 63, A_NORMAL}},        // or on bright blue
      {"xterm-direct", 0x06, true, {0xAA5500, 0x000100, A_NORMAL}},  // black kept clear of the theme's
      {"xterm-direct", 0xF9, false, {0x5555FF, 0xFFFFFF, A_NORMAL}},
  };
  const NoColourUnset noColour;
  for (const auto& c : cases) {
    // Each case needs a curses screen of its own, as the terminal type is fixed when the screen is
    // made.
    CursesOn curses(c.terminalType);
    ASSERT_TRUE(curses.started()) << c.terminalType;
    TerminalPalette palette;
    palette.start(false);
    const Shown shown = shownAs(palette, c.attribute, c.blinkEnabled);
    EXPECT_EQ(shown.foreground, c.shown.foreground) << c.terminalType << " " << int(c.attribute);
    EXPECT_EQ(shown.background, c.shown.background) << c.terminalType << " " << int(c.attribute);
    EXPECT_EQ(shown.attributes, c.shown.attributes) << c.terminalType << " " << int(c.attribute);
  }
}

// The scheme the palette tells, for the screen left behind at the end, is the
// one it shows the game in.
TEST(TerminalPalette, TellsTheSchemeItShowsTheColoursIn) {
  // The 256 colour terminal appears twice to show that asking for theme colours wins over what the
  // terminal can do. A vt100 has no colours at all and still reports the theme scheme.
  const struct {
    const char* terminalType;
    bool themeColours;
    ColourScheme scheme;
  } cases[] = {
      {"xterm", false, ColourScheme::theme},
      {"xterm-256color", false, ColourScheme::nearest256},
      {"xterm-256color", true, ColourScheme::theme},
      {"xterm-direct", false, ColourScheme::direct},
      {"vt100", false, ColourScheme::theme},
  };
  const NoColourUnset noColour;
  for (const auto& c : cases) {
    CursesOn curses(c.terminalType);
    ASSERT_TRUE(curses.started()) << c.terminalType;
    TerminalPalette palette;
    palette.start(c.themeColours);
    EXPECT_EQ(palette.shown().scheme, c.scheme) << c.terminalType << " " << c.themeColours;
  }
}

// The option and NO_COLOR both leave the colours to the terminal's theme.
TEST(TerminalPalette, ThemeColoursWhenAskedFor) {
  // Attribute 0x06 is enough to tell the schemes apart: brown is 130 among the 256 colours and
  // COLOR_YELLOW in the theme.
  const struct {
    bool themeColours;
    const char* noColour;
    int brown;
  } cases[] = {
      {false, nullptr, 130},
      {false, "", 130},  // NO_COLOR counts only when it has a value
      {false, "1", COLOR_YELLOW},
      {true, nullptr, COLOR_YELLOW},
  };
  const NoColourUnset noColour;
  for (const auto& c : cases) {
    // The variable must be settled before the palette exists. The null case has to unset it, or
    // the value of the case before would remain; the last argument of setenv replaces that value.
    if (c.noColour != nullptr) {
      setenv("NO_COLOR", c.noColour, 1);
    } else {
      unsetenv("NO_COLOR");
    }
    CursesOn curses("xterm-256color");
    ASSERT_TRUE(curses.started());
    TerminalPalette palette;
    palette.start(c.themeColours);
    EXPECT_EQ(shownAs(palette, 0x06, true).foreground, c.brown) << c.themeColours << " " << (c.noColour ? c.noColour : "unset");
  }
}

}  // namespace
}  // namespace starwrest
