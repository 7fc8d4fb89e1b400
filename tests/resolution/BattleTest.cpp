/*
 * Pins battles down from the odds of one roll to the finished screen. The share formula is checked
 * alone; then battles run on a game with a seeded random source, while a recording frontend
 * supplies the keys and keeps the pauses and reports. A key must be queued before a battle starts,
 * because its closing report waits for one. Since the seed fixes the dice, exact losses, pauses
 * and numbers of draws can be compared, and a change in the order of draws shows up as a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/NumberText.h"
#include "resolution/Battle.h"
#include "resolution/TurnResolution.h"
#include "support/RecordingFrontend.h"
#include "support/SmallGalaxy.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using namespace std::chrono_literals;
using testing::RecordingFrontend;
using testing::screenText;

// share is the attacker's part of both weights in percent, where a weight is ships times kill
// percentage: 1 ship at 20 against 1 at 80 gives 100 * 20 / (20 + 80) = 20.
struct ShareCase {
  int attackerShips, attackerKill, defenderShips, defenderKill;
  float share;
};

class AttackerShareTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(AttackerShareTest, WeighsShipsByKillPercentage) {
  const ShareCase c = GetParam();
  Arrival a;
  a.attackerShips = c.attackerShips;
  a.attackerKill = c.attackerKill;
  a.defenderShips = c.defenderShips;
  a.defenderKill = c.defenderKill;
  EXPECT_FLOAT_EQ(attackerShare(a), c.share);
}

// At equal kill, 100 ships against 1 weigh 4000 of 4040, which is 10000 / 101 percent. Without
// defenders the share is the full 100, whatever their kill percentage.
INSTANTIATE_TEST_SUITE_P(Shares, AttackerShareTest,
                         ::testing::Values(ShareCase{10, 40, 10, 40, 50}, ShareCase{100, 40, 1, 40, 10000.0f / 101},
                                           ShareCase{3, 50, 0, 30, 100}, ShareCase{1, 20, 1, 80, 20}));

constexpr std::uint64_t kSeed = 7;

// Ann's fleet of 10 at 40 % against Bob's planet B with 10 ships.
class BattleTest : public ::testing::Test, protected testing::TestGame<RecordingFrontend> {
 protected:
  BattleTest() : TestGame(kSeed) {
    testing::setUpDuel(game.state);
    // fightBattle takes the strengths of both sides from the arrival, so a test that wants other
    // numbers of ships changes them here and not in the planet.
    arrival = Arrival{10, 1, 40, 2, 10, 2, 40};
  }

  Arrival arrival;
};

// A battle of seed 7, as it was seen to go: the ships left on each side, the
// exchanges (one roll each) and the pauses, which shorten as the smaller side
// grows and vanish while it holds 88 ships or more.
struct Exchange {
  int attackers;
  int defenders;
  int attackersLeft;
  int defendersLeft;
  // One ship falls in each exchange, so this is the sum of both sides' losses: (200 - 166) + (95 -
  // 0) = 129.
  int exchanges;
  // A pause is 3500 ms less 40 ms for each ship the smaller side has after the exchange: 3140 ms
  // with 9 left, 20 ms with 87, nothing from 88 on. In the battle of 200 against 95 the first 15
  // of the 129 exchanges therefore pass without a pause.
  std::size_t pauses;
  Nanoseconds firstPause;
};

class ExchangeTest : public BattleTest, public ::testing::WithParamInterface<Exchange> {};

TEST_P(ExchangeTest, FightsShipByShipWithSeededRollsAndShorteningPauses) {
  const Exchange& c = GetParam();
  arrival.attackerShips = c.attackers;
  arrival.defenderShips = c.defenders;
  fe.type("k");
  fightBattle(game, arrival);

  EXPECT_TRUE(hasDrawn(c.exchanges));
  // front() and back() need at least one pause, so a wrong count has to end the test here.
  ASSERT_EQ(fe.sleeps.size(), c.pauses);
  EXPECT_EQ(fe.sleeps.front(), c.firstPause);
  EXPECT_EQ(fe.sleeps.back(), 3500ms) << "the last exchange leaves one side with none";
  EXPECT_TRUE(std::is_sorted(fe.sleeps.begin(), fe.sleeps.end())) << "pauses grow as the smaller side shrinks";

  const Planet& b = game.state.planets[2];
  const TextScreen& screen = console.screen();
  // The defender keeps the planet while it has a ship left, so its count alone tells which ending
  // to expect. After an invasion the surviving attackers are the planet's ships.
  if (c.defendersLeft == 0) {
    EXPECT_EQ(b.owner, 1);
    EXPECT_EQ(b.ships, c.attackersLeft);
    EXPECT_EQ(fe.reports.back(), "\n Planet is invaded by Ann\n        Push Any Key\n");
  } else {
    EXPECT_EQ(b.owner, 2);
    EXPECT_EQ(b.ships, c.defendersLeft);
    EXPECT_EQ(fe.reports.back(), "\n      Planet is retained!\n        Push any key\n");
  }
  // The counters in row 14 must be written once more after the last exchange, so that the loser's
  // reads 0.
  EXPECT_EQ(testing::rowText(screen, 14, 9, 12), formatField(c.attackersLeft, "####"));
  EXPECT_EQ(testing::rowText(screen, 14, 28, 31), formatField(c.defendersLeft, "####"));
  ASSERT_FALSE(fe.pausedReports.empty());
  EXPECT_EQ(fe.pausedReports.front(), "\n Ann   attacking planet B\n\n");
}

INSTANTIATE_TEST_SUITE_P(Seed7, ExchangeTest,
                         ::testing::Values(Exchange{10, 10, 0, 3, 17, 17, 3140ms}, Exchange{1, 1, 0, 1, 1, 1, 3500ms},
                                           Exchange{3, 30, 0, 30, 3, 3, 3420ms},
                                           Exchange{200, 95, 166, 0, 129, 114, 20ms}));

struct FoughtBattle {
  GameState state;
  std::vector<Nanoseconds> pauses;
  // The number the random source gives after the battle. If it agrees for two battles of the same
  // seed, both took the same number of draws.
  float nextDraw = 0;
};

// Ann at the keyboard, Nova and Comet: Nova's 30 ships at 40 % attack
// Comet's planet C with 20; the computer plays the last `computerSeats`.
FoughtBattle fightNovaAgainstComet(bool quickBattles, int computerSeats) {
  testing::TestGame<RecordingFrontend> test(kSeed);
  GameState& state = test.game.state;
  testing::setUpDuel(state);
  testing::giveShortNames(state, {"Ann  ", "Nova ", "Comet"});
  state.planetCount = 3;
  state.planets[3] = Planet{20, 3, 60, 20, 10, 3, 3};
  test.game.seats = {.computerSeats = computerSeats, .quickBattles = quickBattles};
  test.fe.type("k");
  fightBattle(test.game, Arrival{30, 2, 40, 3, 20, 3, 60});
  // state refers into the local test game, so the result takes a copy that outlives it.
  return {state, test.fe.sleeps, test.game.random.next()};
}

TEST(QuickBattles, ShortenOnlyThePausesOfBattlesWithoutAPerson) {
  const FoughtBattle paced = fightNovaAgainstComet(false, 2);
  const FoughtBattle quick = fightNovaAgainstComet(true, 2);
  EXPECT_EQ(quick.state, paced.state);
  EXPECT_EQ(quick.nextDraw, paced.nextDraw) << "the same dice, no more and no fewer";
  std::vector<Nanoseconds> fiftieths;
  for (const Nanoseconds pause : paced.pauses) {
    // A quick pause is a fiftieth of the paced one in whole units of 5 ms: 3500 ms is 700 units,
    // 700 / 50 = 14, so 70 ms. Below 250 ms the division gives 0, and such a pause is left out
    // instead of being recorded as zero.
    if (pause >= 5ms * 50) fiftieths.push_back(5ms * (pause / 5ms / 50));
  }
  EXPECT_EQ(quick.pauses, fiftieths);
  ASSERT_FALSE(paced.pauses.empty());

  // With one computer seat the computer plays Comet alone. Nova then counts as a person, and
  // quickBattles must change nothing.
  const FoughtBattle novaIsAPerson = fightNovaAgainstComet(true, 1);
  EXPECT_EQ(novaIsAPerson.state, paced.state);
  EXPECT_EQ(novaIsAPerson.pauses, paced.pauses) << "a battle with a person keeps its pace";
}

TEST_F(BattleTest, PanelsShowBothSides) {
  game.state.fleetCount = 1;
  // The negative distance makes the fleet count as arrived. Going through processArrivals brings
  // in the roll for the defender's bonus, which fightBattle alone does not make.
  game.state.fleets[1] = Fleet{2, 1, 10, 40, -1};
  game.state.planets[2].killPercent = 69;  // any bonus takes it to the cap of 80
  fe.type("k");
  processArrivals(game);
  const std::string panels = screenText(console.screen(), 1, 24, 1, 40);
  // The test leaves open who wins. Whoever owns the planet afterwards has its ships left and the
  // other side has 0, so both counters follow from the owner.
  const std::string ships = formatField(game.state.planets[2].owner == 1 ? game.state.planets[2].ships : 0, "####");
  const std::string held = formatField(game.state.planets[2].owner == 2 ? game.state.planets[2].ships : 0, "####");
  EXPECT_EQ(panels,
            "╔══════════════════╔═══════════════════╗\n"
            "║                  ║                   ║\n"
            "║                  ║                   ║\n"
            "║                  ║                   ║\n"
            "║                  ║                   ║\n"
            "║  Attacker: Ann   ║  Defender: Bob    ║\n"
            "║                  ║                   ║\n"
            "║   Kill = 40 %    ║    Kill = 80 %    ║\n"
            "║                  ║                   ║\n"
            "║   Started With   ║   Started With    ║\n"
            "║         10       ║         10        ║\n"
            "║                  ║                   ║\n"
            "║   # Ships Left   ║   # Ships Left    ║\n"
            "║       " + ships + "       ║       " + held + "        ║\n"
            "║                  ║                   ║\n"
            "║                  ║                   ║\n"
            "║                  ║                   ║\n"
            "║                  ║                   ║\n"
            "║                  ║                   ║\n"
            "║                  ║                   ║\n"
            "║                  ║                   ║\n"
            "║                  ║                   ║\n"
            "║                  ║                   ║\n"
            "╚══════════════════╚═══════════════════╝\n");
  // The high half of an attribute is the background: yellow on red for the attacker, bright white
  // on green for the defender.
  EXPECT_EQ(console.screen().at(6, 4).attribute, 0x4E);
  EXPECT_EQ(console.screen().at(6, 23).attribute, 0x2F);
}

}  // namespace
}  // namespace starwrest
