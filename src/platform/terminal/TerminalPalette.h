#pragma once

#include <cstdint>

#include <curses.h>

#include "platform/terminal/TerminalColours.h"

namespace starwrest {

// How the PC's attribute bytes are shown with the colours the terminal has:
// the PC's own colours where it has 256 or direct colour, else the theme's
// sixteen on sixteen when it can, else bright foregrounds by bold and dark
// backgrounds only, else no colour at all.
class TerminalPalette {
 public:
  struct Style {
    attr_t attributes = A_NORMAL;
    short pair = 0;
  };

  // Sets up the colour pairs; call once curses has started. The theme's colours
  // are used when the player asks for them, or sets NO_COLOR.
  void start(bool themeColours);
  Style styleOf(std::uint8_t attribute, bool blinkEnabled) const;
  // The colours the screen is shown in: the theme's where the terminal has
  // no colour, with whether it has any and how many.
  const ShownColours& shown() const { return shown_; }

 private:
  void startThemeColours();
  void startPcColours();
  short pairOf(int foreground, int background) const;

  ShownColours shown_{ColourScheme::theme, false, 8, 8};
};

}  // namespace starwrest
