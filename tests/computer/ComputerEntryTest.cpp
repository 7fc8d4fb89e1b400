#include "computer/ComputerEntry.h"

#include <gtest/gtest.h>

#include "support/ScreenText.h"
#include "support/SmallGalaxy.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using namespace std::chrono_literals;
using testing::rowText;

class ComputerEntryTest : public ::testing::Test, protected testing::TestGame<> {
 protected:
  ComputerEntryTest() : TestGame(4) {
    testing::setUpGalaxy(game.state, 3, 12);
    game.state.planets[3].ships = 30;
    game.state.delayUnit = 1;
    game.seats.computerSeats = 1;
  }
};

TEST_F(ComputerEntryTest, ShowsItsBoxOrdersWaitsASecondAndEndsWithoutAKey) {
  EXPECT_EQ(takeEntry(game, computers, 3), EntryOutcome::Done);
  EXPECT_EQ(rowText(console.screen(), 21, 49, 77), "Turn # 1 / 20           Plr3");
  EXPECT_EQ(rowText(console.screen(), 23, 49, 54), "From :");
  EXPECT_GT(game.state.fleetCount, 0);
  for (int row = 1; row <= game.state.fleetCount; ++row) {
    EXPECT_EQ(game.state.fleets[static_cast<std::size_t>(row)].owner, 3);
  }
  EXPECT_EQ(fe.sleeps, (std::vector<Nanoseconds>{1s}));
  EXPECT_EQ(fe.tones, (std::vector<HeadlessFrontend::Tone>{{2000, 1}, {2600, 1}}));
  EXPECT_EQ(fe.beeps, 0);
  EXPECT_TRUE(hasDrawn(0)) << "the game's own random source is left alone";
}

// The next entry is handed the table of this one, as a person would
// remember it: ships at turn start, not the ships on his planets now.
TEST_F(ComputerEntryTest, KeepsTheTableItWasShownForItsNextEntry) {
  game.state.planets[1].shipsAtTurnStart = 25;
  takeEntry(game, computers, 3);
  EXPECT_EQ(computers.watch.tableTurn, 1);
  EXPECT_EQ(computers.watch.table[1].shipsAtTurnStart, 25);
  EXPECT_EQ(computers.watch.table[3].ships, 0);
}

TEST_F(ComputerEntryTest, PeopleTypeAndPlayersOutOfTheGameHaveNoEntry) {
  fe.type("\r");
  EXPECT_EQ(takeEntry(game, computers, 2), EntryOutcome::Done);
  EXPECT_FALSE(fe.keysLeft()) << "player 2 is a person at the keyboard";
  game.state.stats[3][kScore] = 0;
  console.cls();
  EXPECT_EQ(takeEntry(game, computers, 3), EntryOutcome::Done);
  EXPECT_EQ(rowText(console.screen(), 21), "");
  EXPECT_EQ(game.state.fleetCount, 0);
}

TEST(ComputerSeats, TheLastPlayersAndNeverEveryone) {
  GameState state = initialGameState();
  SeatPlan seats;
  state.playerCount = 4;
  EXPECT_FALSE(isComputerSeat(seats, state, 4));
  seats.computerSeats = 2;
  EXPECT_FALSE(isComputerSeat(seats, state, 2));
  EXPECT_TRUE(isComputerSeat(seats, state, 3));
  EXPECT_TRUE(isComputerSeat(seats, state, 4));
  // A loaded game of two players keeps its first player a person.
  state.playerCount = 2;
  EXPECT_FALSE(isComputerSeat(seats, state, 1));
  EXPECT_TRUE(isComputerSeat(seats, state, 2));
  EXPECT_FALSE(isComputerSeat(seats, state, 3));
}

TEST(ComputerPlayers, TakeTheLevelAndAChanceOfTheirOwnFollowingTheSeed) {
  ComputerPlayers seats = computerPlayers(ComputerLevel::hard, 42);
  ComputerPlayers same = computerPlayers(ComputerLevel::hard, 42);
  ComputerPlayers other = computerPlayers(ComputerLevel::hard, 43);
  EXPECT_EQ(seats.level, ComputerLevel::hard);
  RandomSource game(42);
  const float first = seats.random.next();
  EXPECT_EQ(first, same.random.next());
  EXPECT_NE(first, other.random.next());
  EXPECT_NE(first, game.next()) << "not the game's own sequence";
}

}  // namespace
}  // namespace starwrest
