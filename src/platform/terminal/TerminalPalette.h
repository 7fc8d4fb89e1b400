#pragma once

#include <cstdint>

#include <curses.h>

namespace starwrest {

// How the PC's attribute bytes are shown with the colours the terminal has:
// sixteen colours on sixteen when it can, else bright foregrounds by bold and
// dark backgrounds only, else no colour at all.
class TerminalPalette {
 public:
  struct Style {
    attr_t attributes = A_NORMAL;
    short pair = 0;
  };

  // Sets up the colour pairs; call once curses has started.
  void start();
  Style styleOf(std::uint8_t attribute, bool blinkEnabled) const;

 private:
  short pairOf(int foreground, int background) const;

  bool colour_ = false;
  int foregrounds_ = 8;
  int backgrounds_ = 8;
};

}  // namespace starwrest
