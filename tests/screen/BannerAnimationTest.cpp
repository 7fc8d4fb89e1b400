/*
 * Runs the banner animation on a recorded screen and checks its number of pauses, its first
 * visible row and the star field it leaves. The recorder copies the bottom row at the pauses,
 * since that is where the lettering enters. The expected stars are drawn again from the game's
 * seed, so the animation must take its random numbers in the same order.
 */
#include <gtest/gtest.h>

#include "platform/Cp437.h"
#include "program/StartUp.h"
#include "screen/BannerAnimation.h"
#include "screen/BannerLettering.h"
#include "support/ShowingFrontend.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using namespace std::chrono_literals;
using Row = std::array<Cell, TextScreen::kColumns>;

// Keeps row 25 as it stood at every banner pause.
class PauseRecorder : public testing::ShowingFrontend {
 public:
  void sleepFor(Nanoseconds duration) override {
    // Only pauses of exactly 40 ms are recorded, the length the banner's pauses have with a delay
    // unit of 500. The row is copied before the pause, as it stands on the screen meanwhile.
    if (duration == 40ms) {
      Row row{};
      std::copy_n(shown().cells.end() - TextScreen::kColumns, TextScreen::kColumns, row.begin());
      bottomRows.push_back(row);
    }
    HeadlessFrontend::sleepFor(duration);
  }
  std::vector<Row> bottomRows;
};

class BannerAnimationTest : public ::testing::Test, protected testing::TestGame<PauseRecorder> {
 protected:
  BannerAnimationTest() : TestGame(7) {}

  // The star field the same seed gives: per row a column, then a kind.
  void expectOnlyStars(std::uint64_t seed) {
    RandomSource random(seed);
    const char kinds[] = {'*', cp437::kBullet, cp437::kMiddleDot};
    for (int row = 1; row <= 25; ++row) {
      // The column has to be drawn before the kind. Swapping the two draws would give another star
      // field from the same seed.
      const int column = randomInt(random, 80);
      const char star = kinds[randomInt(random, 3) - 1];
      for (int c = 1; c <= 80; ++c) {
        const Cell& cell = console.screen().at(row, c);
        EXPECT_EQ(cell.character, static_cast<std::uint8_t>(c == column ? star : ' ')) << row << "," << c;
        if (c == column) {
          EXPECT_EQ(cell.attribute, 0x0F) << row;
        }
      }
    }
  }
};

TEST_F(BannerAnimationTest, RisesIn36StepsOf18PausesAndLeavesTheStarField) {
  applyDelayUnit(game, 500);
  // The junk filling shows that the animation clears the screen itself: a cell it left alone would
  // fail the star check.
  console.screen().cells.fill(Cell{'#', 0x1E});
  bannerAnimation(game);
  EXPECT_EQ(fe.bottomRows.size(), 648u);
  expectOnlyStars(7);
}

TEST_F(BannerAnimationTest, FirstShowsItsTopRowOnRow25InYellowOneStepBelowTheScreen) {
  applyDelayUnit(game, 500);
  bannerAnimation(game);
  ASSERT_GE(fe.bottomRows.size(), 20u);
  // r = 25 draws nothing in its 18 pauses, nor does r = 24 before its first row.
  for (std::size_t pause = 1; pause < 19; ++pause) EXPECT_EQ(fe.bottomRows[pause], fe.bottomRows[0]) << pause;
  const std::string top = bannerRowsA()[0];
  // Entries 0 to 17 belong to r = 25 and entry 18 to the start of r = 24, so 19 is the first with
  // lettering.
  const Row& shown = fe.bottomRows[19];
  for (int c = 1; c <= 80; ++c) {
    const Cell& cell = shown[static_cast<std::size_t>(c - 1)];
    // The 48 characters of a row fill columns 16 to 63. Blanks are drawn in yellow as well and
    // cover a star there; outside, the row keeps what it had.
    if (c >= 16 && c <= 63) {
      EXPECT_EQ(cell, (Cell{static_cast<std::uint8_t>(top[static_cast<std::size_t>(c - 16)]), 0x0E})) << c;
    } else {
      EXPECT_EQ(cell, fe.bottomRows[0][static_cast<std::size_t>(c - 1)]) << c;
    }
  }
}

TEST_F(BannerAnimationTest, RunsWithoutPausesWhenDelaysAreOff) {
  applyDelayUnit(game, 0);
  bannerAnimation(game);
  // The stars must still match below, because pauses take no random numbers.
  EXPECT_TRUE(fe.bottomRows.empty());
  expectOnlyStars(7);
}

}  // namespace
}  // namespace starwrest
