#include "platform/terminal/TooSmallMessage.h"

#include <gtest/gtest.h>

namespace starwrest {
namespace {

using Lines = std::vector<std::string>;

TEST(TooSmallMessage, FitsTheWindowItAsksToGrow) {
  const struct {
    int columns;
    int rows;
    Lines lines;
  } cases[] = {
      {80, 24, {"Please make this window larger.", "The game needs 80 x 25 characters;", "this window has 80 x 24."}},
      {34, 3, {"Please make this window larger.", "The game needs 80 x 25 characters;", "this window has 34 x 3."}},
      {20, 5, {"Please make this", "window larger. The", "game needs 80 x 25", "characters; this", "window has 20 x 5."}},
      {20, 2, {"Please make this", "window larger. The"}},
      {6, 25, {"Please", "make", "this", "window", "larger", ". The", "game", "needs", "80 x", "25", "charac", "ters;",
               "this", "window", "has 6", "x 25."}},
      {1, 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(tooSmallMessage(c.columns, c.rows), c.lines) << c.columns << " x " << c.rows;
}

// A serial line reports no size, and curses takes the terminal type's 80 x 24:
// asking to make the window larger would leave the player waiting for good.
TEST(TooSmallMessage, TellsATerminalWithoutASizeHowToGiveIt) {
  EXPECT_EQ(tooSmallMessage(80, 24, false),
            (Lines{"This terminal does not tell its size.", "The game needs 80 x 25 characters;",
                   "give them with: stty rows 25 cols 80"}));
}

}  // namespace
}  // namespace starwrest
