/*
 * Moves a block-letter banner up the screen over a field of stars, one star to a row. A step draws
 * the lettering twice at the same place, first as it is and then raised by half a text row, so the
 * motion runs in half-row steps. The stars are rolled once and kept, so that the row the banner
 * has just left can get the same star back.
 */
#include "screen/BannerAnimation.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/Delays.h"
#include "core/RandomNumbers.h"
#include "platform/Cp437.h"
#include "screen/BannerLettering.h"
#include "screen/DirectVideo.h"

namespace starwrest {

namespace {

constexpr int kBannerColumn = 16;
constexpr int kBannerPause = 8;
constexpr std::array<char, 3> kStarCharacters = {'*', cp437::kBullet, cp437::kMiddleDot};

struct Star {
  int column;
  char character;
};
using StarField = std::array<Star, TextScreen::kRows>;
using BannerColours = std::array<std::uint8_t, 5>;

BannerColours bannerColours() {
  BannerColours colours{};
  // Foregrounds 11 to 15 on black; the last one, 15, also serves as the colour of the stars.
  for (int i = 0; i < 5; ++i) colours[static_cast<std::size_t>(i)] = makeAttribute(11 + i, 0);
  return colours;
}

void drawStar(Console& console, const StarField& stars, int row, std::uint8_t attribute) {
  const Star& star = stars[static_cast<std::size_t>(row - 1)];
  videoWrite(console, std::string(1, star.character), row, star.column, attribute);
}

StarField drawStarField(Game& game, std::uint8_t attribute) {
  StarField stars{};
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    const int column = randomInt(game.random, 80);
    const int kind = randomInt(game.random, 3);
    // kind runs from 1 to 3, hence the 1 taken off for the index.
    stars[static_cast<std::size_t>(row - 1)] = {column, kStarCharacters[static_cast<std::size_t>(kind - 1)]};
    drawStar(game.console, stars, row, attribute);
  }
  return stars;
}

// One pass over the nine rows of a lettering with its top row at r + 1; the
// pause runs for every row, also for rows off the screen.
void drawBannerPhase(Game& game, const BlockRows& rows, int r, int colourOffset, const BannerColours& colours) {
  for (int k = 1; k <= static_cast<int>(rows.size()); ++k) {
    pauseTicks(game, kBannerPause);
    const int s = r + k;
    if (s < 1 || s > TextScreen::kRows) continue;
    // The index cannot go negative: a drawn row has r + k of at least 1, so with k up to 9 r - k
    // is at least -17, and the smaller offset of 24 still gives 7. Offset 24 at step r picks the
    // same colours as 25 at step r - 1, so the raised lettering already wears the colours of the
    // next step.
    const std::uint8_t colour = colours[static_cast<std::size_t>((r - k + colourOffset) % 5)];
    videoWrite(game.console, rows[static_cast<std::size_t>(k - 1)], s, kBannerColumn, colour);
  }
}

}  // namespace

void bannerAnimation(Game& game) {
  Console& console = game.console;
  dissolveScreen(console, 0);
  const BlockRows rowsA = bannerRowsA();
  const BlockRows rowsB = bannerRowsB();
  const BannerColours colours = bannerColours();
  console.color(15, 0);
  console.cls();
  const StarField stars = drawStarField(game, colours[4]);
  // At 25 the first row would stand at row 26, below the screen, and at -10 the ninth stands at
  // -1, above it, so the banner enters and leaves completely.
  for (int r = TextScreen::kRows; r >= -10; --r) {
    drawBannerPhase(game, rowsA, r, 25, colours);
    drawBannerPhase(game, rowsB, r, 24, colours);
    // The lettering covers rows r + 1 to r + 9 now, so r + 10 is where its blank ninth row stood
    // one step earlier and may have wiped the star.
    const int left = r + 10;
    if (left >= 1 && left <= TextScreen::kRows) drawStar(console, stars, left, colours[4]);
  }
}

}  // namespace starwrest
