/*
 * Checks the three random events (revolt, kill percentage, production) and the growth of planets.
 * runRandomEvents gives each event a roll; one that strikes looks for an owned planet, changes it,
 * shows a message and waits for a key, so a test must queue as many keys as events will strike.
 * Ann's A is the one owned planet at the start, which forces the choice, and the seed fixes the
 * rest. The events share one random source, so the order and number of their draws is part of what
 * is tested.
 */
#include "resolution/RandomEvents.h"

#include <gtest/gtest.h>

#include "platform/NumberText.h"
#include "resolution/Production.h"
#include "screen/DirectVideo.h"
#include "support/ScreenText.h"
#include "support/SmallGalaxy.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using testing::rowText;

constexpr std::uint64_t kSeed = 2024;

// Ann owns A in the top right map cell; B and C are neutral. Every event's
// roll is a sure 1 (odds of 1), so only the first turns hold them back.
class RandomEventsTest : public ::testing::Test, protected testing::TestGame<> {
 protected:
  RandomEventsTest() : TestGame(kSeed) {
    GameState& s = game.state;
    testing::giveShortNames(s, {"Ann  ", "Bob  "});
    s.planetCount = 3;
    s.tickerEnabled = 0;
    s.revoltOdds = s.killEventOdds = s.productionEventOdds = 1;
    s.planets[1] = Planet{10, 1, 80, 10, 2, 1, 1};
    s.planets[2] = Planet{0, 0, 30, 5, 5, 4, 4};
    s.planets[3] = Planet{0, 0, 30, 5, 5, 8, 8};
  }
  Planet& a() { return game.state.planets[1]; }
};

struct TurnCase {
  int turn;
  bool revolt;
  bool killAndProduction;
};

class EventTurnsTest : public RandomEventsTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(EventTurnsTest, EventsWaitForTheirFirstTurns) {
  const TurnCase c = GetParam();
  game.state.turn = c.turn;
  // Kill and production are announced separately, hence 2. Exactly as many keys are typed as
  // events should strike, so a key left over betrays an event that did not.
  const int announcements = (c.revolt ? 1 : 0) + (c.killAndProduction ? 2 : 0);
  fe.type(std::string(static_cast<std::size_t>(announcements), 'k'));
  runRandomEvents(game);
  EXPECT_FALSE(fe.keysLeft());
  // Bob is the one other player, so a revolt can lead to nobody else. Production 2 is low enough
  // to go to 20 without a draw.
  EXPECT_EQ(a().owner, c.revolt ? 2 : 1);
  EXPECT_EQ(a().killPercent != 80, c.killAndProduction);
  EXPECT_EQ(a().production, c.killAndProduction ? 20 : 2);
  // An event that strikes draws further numbers and repeats some of them, so its count varies with
  // the seed. A fixed count can be expected only when none strikes.
  if (announcements == 0) {
    EXPECT_TRUE(hasDrawn(3)) << "each event takes its roll";
  }
}

INSTANTIATE_TEST_SUITE_P(Turns, EventTurnsTest,
                         ::testing::Values(TurnCase{1, false, false}, TurnCase{2, false, false},
                                           TurnCase{3, false, true}, TurnCase{4, false, true},
                                           TurnCase{5, true, true}, TurnCase{12, true, true}));

TEST_F(RandomEventsTest, DrawsInTheOrderRollPlanetValueForEachEvent) {
  game.state.turn = 5;
  fe.type("kkk");
  runRandomEvents(game);

  // A second source with the same seed replays the draws by hand. Equal next values at the end
  // show that neither side took a draw more than the other.
  RandomSource same(kSeed);
  // Planets are drawn until an owned one comes up. B and C are neutral, so this ends at 1, also
  // after the revolt, when A belongs to Bob.
  const auto ownedPlanet = [&] {
    while (randomInt(same, 3) != 1) {
    }
  };
  randomInt(same, 1);
  ownedPlanet();
  // The new owner is drawn from both players; 1 is Ann, the present owner, and is drawn again.
  while (randomInt(same, 2) == 1) {
  }
  randomInt(same, 1);
  ownedPlanet();
  int kill = 80;
  // The draw gives 21 to 50. Of these, 21 to 23 stand for 80, 24 to 26 for 1, and the rest for
  // themselves: a draw of 5 makes 25 and so 1. A result equal to the present 80 is dropped and
  // drawn again.
  while (kill == 80) {
    kill = randomInt(same, 30) + 20;
    kill = kill <= 23 ? 80 : kill <= 26 ? 1 : kill;
  }
  // Roll and planet are the whole of this event's draws, because a production of 2 goes straight
  // to 20.
  randomInt(same, 1);
  ownedPlanet();
  EXPECT_EQ(a().owner, 2);
  EXPECT_EQ(a().killPercent, kill);
  EXPECT_EQ(a().production, 20);
  EXPECT_EQ(game.random.next(), same.next());
}

enum class Event { Revolt, Kill, Production };

struct AnnouncementCase {
  Event event;
  int killPercent;
  int production;
  int firstColumn;
  std::string firstLine;
  int secondColumn;
  std::string secondLine;  // without the new value of the kill and production events
};

class AnnouncementTest : public RandomEventsTest, public ::testing::WithParamInterface<AnnouncementCase> {};

TEST_P(AnnouncementTest, BlinksTwoLinesInTheMessageBox) {
  const AnnouncementCase& c = GetParam();
  a().killPercent = c.killPercent;
  a().production = c.production;
  fe.type("k");
  switch (c.event) {
    case Event::Revolt: revoltEvent(game); break;
    case Event::Kill: killPercentEvent(game); break;
    case Event::Production: productionEvent(game); break;
  }
  const TextScreen& screen = console.screen();
  EXPECT_EQ(rowText(screen, 22, c.firstColumn, 79), c.firstLine);
  const std::string second = rowText(screen, 23, c.secondColumn, 79);
  // This must be an ASSERT: the substr() calls below would throw if the line were shorter than the
  // expected text.
  ASSERT_EQ(second.substr(0, c.secondLine.size()), c.secondLine);
  // Colour 31 is bright white, 15, plus 16 for blinking; the background 4 is red.
  EXPECT_EQ(screen.at(22, c.firstColumn).attribute, makeAttribute(31, 4));
  EXPECT_EQ(screen.at(23, c.secondColumn).attribute, makeAttribute(31, 4));
  EXPECT_EQ(rowText(screen, 20, 47, 80), "╔════════════════════════════════╗");
  switch (c.event) {
    case Event::Revolt:
      EXPECT_EQ(a().owner, 2);
      // The letter is drawn again in the new owner's colour once the key came.
      EXPECT_EQ(screen.at(2, 78), (Cell{'A', 10}));
      break;
    case Event::Kill:
      // The new value is random, so the number on the screen is compared with what the event
      // stored in the planet.
      EXPECT_EQ(second.substr(c.secondLine.size()), freeFormat(static_cast<float>(a().killPercent)));
      break;
    case Event::Production:
      EXPECT_EQ(second.substr(c.secondLine.size()), freeFormat(static_cast<float>(a().production)));
      EXPECT_NE(a().production, c.production);
      break;
  }
}

// The start values make the direction certain. From 80 the kill percentage can go to 1 or to 27 to
// 50, all lower; from 1 it can only rise. Production 3 rises to 20, and 20 falls to between 5 and
// 11.
INSTANTIATE_TEST_SUITE_P(
    Events, AnnouncementTest,
    ::testing::Values(
        AnnouncementCase{Event::Revolt, 40, 10, 49, "The people of planet A revolt!", 51, "The people alli with Bob"},
        AnnouncementCase{Event::Kill, 80, 10, 49, "Bad ammo delivered to planet A", 48, "kill percentage decreases to"},
        AnnouncementCase{Event::Kill, 1, 10, 53, "New ships on planet A", 48, "Kill percentage increases to"},
        AnnouncementCase{Event::Production, 40, 3, 51, "Strong economy on planet A", 51, "Production increases to"},
        AnnouncementCase{Event::Production, 40, 20, 52, "Morale falls on planet A", 51, "Production decreases to"}));

TEST_F(RandomEventsTest, ProductionValuesStayInTheirRanges) {
  // The starts 3 and 4 lie on either side of the limit between the fixed 20 and a drawn value. 8
  // and 11 lie inside the drawn range of 5 to 11, so they also test that the old value is not
  // drawn again.
  for (int start : {0, 3, 4, 8, 11, 12, 20}) {
    for (int trial = 0; trial < 30; ++trial) {
      a().production = start;
      fe.type("k");
      productionEvent(game);
      EXPECT_NE(a().production, start);
      if (start <= 3) {
        EXPECT_EQ(a().production, 20);
      } else {
        EXPECT_GE(a().production, 5);
        EXPECT_LE(a().production, 11);
      }
    }
  }
}

TEST(ProductionTest, OwnedPlanetsGrowAndEveryPlanetRecordsItsShips) {
  testing::TestGame<> test(1);
  Game& game = test.game;
  game.state.planetCount = 3;
  game.state.planets[1] = Planet{0, 2, 40, 7, 10, 1, 1};
  game.state.planets[2] = Planet{0, 0, 30, 4, 6, 2, 2};
  game.state.planets[3] = Planet{9, 1, 30, 0, 0, 3, 3};
  // Planet 1 grows to 7 + 10 = 17, while the neutral planet 2 keeps 4 in spite of its production
  // of 6. Planet 3 has no ships and makes none, so its record must fall from 9 to 0.
  produceShips(game);
  EXPECT_EQ(game.state.planets[1].ships, 17);
  EXPECT_EQ(game.state.planets[2].ships, 4);
  EXPECT_EQ(game.state.planets[3].ships, 0);
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(game.state.planets[static_cast<std::size_t>(p)].shipsAtTurnStart,
              game.state.planets[static_cast<std::size_t>(p)].ships);
  }
}

}  // namespace
}  // namespace starwrest
