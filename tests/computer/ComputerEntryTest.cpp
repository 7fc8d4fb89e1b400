#include "computer/ComputerEntry.h"

#include <gtest/gtest.h>

#include "turn/UtilityMenu.h"

#include "platform/Files.h"
#include "support/ScratchDirectory.h"
#include "support/ScreenText.h"
#include "support/SmallGame.h"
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

// Keys typed while the computer's box shows were not meant for it: they are
// gone when its entry ends, and the message line ran meanwhile instead of a
// plain pause. A key typed after the entry waits for the next player.
TEST_F(ComputerEntryTest, RunsTheMessageLineAndDropsTheKeysTypedMeanwhile) {
  game.state.tickerEnabled = 1;
  fe.type("ac5");
  fe.pushKey("\r", 600ms);
  fe.pushKey("b", 5s);
  takeEntry(game, computers, 3);
  EXPECT_TRUE(fe.sleeps.empty()) << "no pause without the message line";
  EXPECT_GT(fe.clock, 900ms) << "about a second";
  EXPECT_FALSE(game.state.tickerFresh) << "the message line has started";
  ASSERT_TRUE(fe.keysLeft());
  EXPECT_EQ(console.pollKey(), std::nullopt) << "the typed keys are gone";
  fe.clock = 6s;
  EXPECT_EQ(console.pollKey(), Key("b"));
}

TEST_F(ComputerEntryTest, DropsTheKeysTypedMeanwhileWithoutTheMessageLine) {
  fe.type("ac5\r");
  takeEntry(game, computers, 3);
  EXPECT_FALSE(fe.keysLeft());
  EXPECT_EQ(fe.sleeps, (std::vector<Nanoseconds>{1s}));
}

// The hard computer of player 2 plays the saved game SMALL (turn 3) loaded
// from the menu, once after it watched two turns of another game, once
// fresh: it gives the same orders and notes the same.
TEST(ComputerEntry, StartsAfreshAfterALoadFromTheMenu) {
  const std::string saved = testing::testDataFile("turn/SMALLKDX");
  testing::ScratchDirectory directory;
  ASSERT_TRUE(replaceFile("SMALLKDX", saved));
  // The fleets and planets the entry leaves, and what the computer noted.
  struct Entry {
    int fleetCount = 0;
    FleetTable fleets{};
    PlanetTable planets{};
    std::vector<SeenLaunch> launches;
    int tableTurn = 0;
  };
  const auto entryAfterLoad = [](bool watchedBefore) {
    testing::TestGame<> test(4);
    Game& game = test.game;
    game.seats.computerSeats = 1;
    ComputerPlayers computers = computerPlayers(ComputerLevel::hard, 4);
    if (watchedBefore) {
      testing::setUpGalaxy(game.state, 2, 3);
      testing::placePlanets(game.state, {{1, 1}, {16, 16}, {1, 16}});
      for (game.state.turn = 1; game.state.turn <= 2; ++game.state.turn) {
        game.state.planets[1].shipsAtTurnStart += 40;
        takeEntry(game, computers, 2);
        game.arrivalReports = {{.owner = 2, .target = 3, .ships = 5, .defenderOwner = 1, .defendersBefore = 9}};
      }
    }
    test.fe.type("6SMALL\r");
    utilityMenu(game);
    game.state.delayUnit = 0;
    takeEntry(game, computers, 2);
    const GameState& s = game.state;
    return Entry{s.fleetCount, s.fleets, s.planets, computers.watch.launches, computers.watch.tableTurn};
  };
  const Entry watched = entryAfterLoad(true);
  const Entry fresh = entryAfterLoad(false);
  EXPECT_GT(fresh.fleetCount, 2) << "the computer has sent fleets";
  EXPECT_EQ(watched.fleetCount, fresh.fleetCount);
  EXPECT_EQ(watched.fleets, fresh.fleets);
  EXPECT_EQ(watched.planets, fresh.planets);
  EXPECT_EQ(watched.launches, fresh.launches);
  EXPECT_EQ(watched.tableTurn, 3);
  EXPECT_EQ(fresh.tableTurn, 3);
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
