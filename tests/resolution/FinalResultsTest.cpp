/*
 * Checks the end of the game: a report that waits for a key, a run of coloured flashes, the ranked
 * table and the closing text. showFinalResults does all this in one call, so the tests look at
 * what it leaves behind: the recorded reports, the border colours caught during the pauses and the
 * final screen. One key has to be queued per call. The expected rows follow from the planets and
 * the fleet of the fixture.
 */
#include "resolution/FinalResults.h"

#include <gtest/gtest.h>

#include "support/RecordingFrontend.h"
#include "support/SmallGalaxy.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using namespace std::chrono_literals;
using testing::rowText;

// Remembers the border colour of the screen at every pause: the flashes.
class FlashRecorder : public testing::RecordingFrontend {
 public:
  // The final screen no longer shows the flashes, so their colours have to be caught while the
  // pause runs. One cell near the middle stands for the screen's area.
  void sleepFor(Nanoseconds duration) override {
    RecordingFrontend::sleepFor(duration);
    flashes.push_back(shown().border);
    flashCells.push_back(shown().at(12, 40));
  }
  std::vector<int> flashes;
  std::vector<Cell> flashCells;
};

// Ann holds A, B and C (production 10 in all), Cyd has only a fleet, Bob has nothing.
class FinalResultsTest : public ::testing::Test, protected testing::TestGame<FlashRecorder> {
 protected:
  FinalResultsTest() : TestGame(3) {
    GameState& s = game.state;
    testing::giveShortNames(s, {"Ann  ", "Bob  ", "Cyd  "});
    s.planetCount = 4;
    s.tickerEnabled = 0;
    s.planets[1] = Planet{20, 1, 40, 20, 4, 1, 1};
    s.planets[2] = Planet{5, 1, 30, 5, 3, 2, 2};
    s.planets[3] = Planet{7, 1, 50, 7, 3, 3, 3};
    s.planets[4] = Planet{9, 0, 30, 9, 7, 4, 4};
    s.fleetCount = 1;
    s.fleets[1] = Fleet{4, 3, 13, 40, 3};
    fe.type("k");
  }
};

TEST_F(FinalResultsTest, ShowsTheSituationFirst) {
  showFinalResults(game);
  ASSERT_EQ(fe.reports.size(), 1u);
  EXPECT_EQ(fe.reports[0], " This is the situation at\n games's end.  Push any key\n\n");
  EXPECT_EQ(game.state.currentPlayer, 300);
}

TEST_F(FinalResultsTest, FlashesOncePerPlanetAndOnceForTheFleets) {
  game.state.planetCount = 17;
  // The fixture sets up four planets, so slots 5 to 17 are filled here. Neutral planets flash as
  // well.
  for (int p = 5; p <= 17; ++p) game.state.planets[static_cast<std::size_t>(p)] = Planet{1, 0, 30, 1, 1, p - 4, 16};
  showFinalResults(game);
  // Flash n has colour n modulo 16: the 16th is 0, the 17th planet gives 1, and the fleets, coming
  // 18th, give 2.
  EXPECT_EQ(fe.flashes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2}));
  EXPECT_EQ(fe.flashCells.back().attribute >> 4, 2) << "the whole screen in the flash colour";
  for (Nanoseconds pause : fe.sleeps) EXPECT_EQ(pause, 30ms);

  // Without a fleet the last flash drops out and 17 remain. The recorder adds up over calls, so
  // the first run is cleared, and the second call needs a key of its own.
  game.state.fleetCount = 0;
  fe.flashes.clear();
  fe.type("k");
  showFinalResults(game);
  EXPECT_EQ(fe.flashes.size(), 17u);
}

TEST_F(FinalResultsTest, RanksThePlayersInTheTable) {
  showFinalResults(game);
  const TextScreen& screen = console.screen();
  EXPECT_EQ(rowText(screen, 1), "        total   total   total  total  ships in  ships at  average   average");
  EXPECT_EQ(rowText(screen, 2), "Player  score  planets  ships  prod.  transit     base     kill%   production");
  EXPECT_EQ(rowText(screen, 3), "------  -----  -------  -----  -----  --------  --------  -------  ----------");
  // Ann: 90 + 32 + 60 + 120 = 302; Cyd: 1.1 x 13 = 14.3 shown as 14.
  EXPECT_EQ(rowText(screen, 4), "Ann   :  302      3       32     10        0        32      40        3.3");
  // A player without planets gets 0 for both averages, where there is nothing to divide by. The
  // kill percentage of 40 of Cyd's fleet adds nothing to the score.
  EXPECT_EQ(rowText(screen, 5), "Cyd   :   14      0       13      0       13         0       0        0.0");
  EXPECT_EQ(rowText(screen, 6), "Bob   :    0      0        0      0        0         0       0        0.0");
  EXPECT_EQ(screen.at(4, 1).attribute, 0x0F);
  EXPECT_EQ(screen.at(5, 8).attribute, 0x0C);
  EXPECT_EQ(screen.at(6, 1).attribute, 0x0A);
  // Four planets and the fleets make five flashes, which leave the border at 5, so the table has
  // to set its own colour.
  EXPECT_EQ(screen.border, 1);
  // The rounding to 14 is for display; the stored score keeps its fraction.
  EXPECT_FLOAT_EQ(game.state.stats[3][kScore], 14.3f);
}

TEST_F(FinalResultsTest, EqualScoresKeepTheStandingsOrder) {
  GameState& s = game.state;
  s.playerCount = 4;
  s.planetCount = 4;
  s.fleetCount = 0;
  s.players[4].shortName = "Dee  ";
  // With 30 for the planet the scores are 31, 32, 32 and 33. Bob and Cyd tie, and the sort leaves
  // Cyd, the later player, in front.
  const std::array<int, 4> ships = {1, 2, 2, 3};
  for (int p = 1; p <= 4; ++p) s.planets[static_cast<std::size_t>(p)] = Planet{0, p, 0, ships[static_cast<std::size_t>(p - 1)], 0, p, 1};
  showFinalResults(game);
  EXPECT_EQ(rowText(console.screen(), 4, 1, 5), "Dee");
  EXPECT_EQ(rowText(console.screen(), 5, 1, 5), "Cyd");
  EXPECT_EQ(rowText(console.screen(), 6, 1, 5), "Bob");
  EXPECT_EQ(rowText(console.screen(), 7, 1, 5), "Ann");
}

TEST_F(FinalResultsTest, EndsWithTheClosingText) {
  showFinalResults(game);
  const TextScreen& screen = console.screen();
  // Three players end the table at row 6, and two empty rows set the closing text apart.
  EXPECT_EQ(rowText(screen, 7), "");
  EXPECT_EQ(rowText(screen, 8), "");
  EXPECT_EQ(rowText(screen, 9), "Thank you for playing STARWREST 2.4!");
  EXPECT_EQ(screen.at(9, 1).attribute, 0x0E);
  for (int row = 10; row <= 15; ++row) {
    EXPECT_NE(rowText(screen, row), "") << row;
    EXPECT_EQ(screen.at(row, 1).attribute, 0x0B) << row;
  }
  EXPECT_EQ(rowText(screen, 16), "");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rowText(screen, 17 + i), game.state.creditLines[static_cast<std::size_t>(i)]);
  // No line end follows the last credit line, so the cursor stays right behind it.
  EXPECT_EQ(screen.cursorRow, 19);
  EXPECT_EQ(screen.cursorColumn, static_cast<int>(game.state.creditLines[2].size()) + 1);
}

}  // namespace
}  // namespace starwrest
