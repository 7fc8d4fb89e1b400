#include "platform/terminal/TerminalPalette.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace starwrest {
namespace {

// Curses started on a terminal type of our choosing, writing nowhere.
class CursesOn {
 public:
  explicit CursesOn(const char* terminalType)
      : output_(std::fopen("/dev/null", "w")), input_(std::fopen("/dev/null", "r")),
        screen_(newterm(terminalType, output_, input_)) {}
  ~CursesOn() {
    endwin();
    delscreen(screen_);
    std::fclose(output_);
    std::fclose(input_);
  }
  bool started() const { return screen_ != nullptr; }

 private:
  std::FILE* output_;
  std::FILE* input_;
  SCREEN* screen_;
};

struct Shown {
  short foreground;
  short background;
  attr_t attributes;
};

Shown shownAs(const TerminalPalette& palette, std::uint8_t attribute, bool blinkEnabled) {
  const TerminalPalette::Style style = palette.styleOf(attribute, blinkEnabled);
  short foreground = -1;
  short background = -1;
  pair_content(style.pair, &foreground, &background);
  return {foreground, background, style.attributes};
}

TEST(TerminalPalette, SixteenColoursOnSixteen) {
  CursesOn curses("xterm-256color");
  ASSERT_TRUE(curses.started());
  TerminalPalette palette;
  palette.start();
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
    EXPECT_EQ(shown.foreground, c.shown.foreground) << int(c.attribute);
    EXPECT_EQ(shown.background, c.shown.background) << int(c.attribute);
    EXPECT_EQ(shown.attributes, c.shown.attributes) << int(c.attribute);
  }
}

TEST(TerminalPalette, EightColoursShowBrightForegroundsBold) {
  CursesOn curses("xterm");
  ASSERT_TRUE(curses.started());
  TerminalPalette palette;
  palette.start();
  const Shown yellow = shownAs(palette, 0x9E, false);
  EXPECT_EQ(yellow.foreground, COLOR_YELLOW);
  EXPECT_EQ(yellow.background, COLOR_BLUE);
  EXPECT_EQ(yellow.attributes, A_BOLD);
  const Shown black = shownAs(palette, 0x70, true);
  EXPECT_EQ(black.foreground, COLOR_BLACK);
  EXPECT_EQ(black.background, COLOR_WHITE);
}

}  // namespace
}  // namespace starwrest
