#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Shares, AttackerShareTest,
                         ::testing::Values(ShareCase{10, 40, 10, 40, 50}, ShareCase{100, 40, 1, 40, 10000.0f / 101},
                                           ShareCase{3, 50, 0, 30, 100}, ShareCase{1, 20, 1, 80, 20}));

constexpr std::uint64_t kSeed = 7;

// Ann's fleet of 10 at 40 % against Bob's planet B with 10 ships.
class BattleTest : public ::testing::Test, protected testing::TestGame<RecordingFrontend> {
 protected:
  BattleTest() : TestGame(kSeed) {
    testing::setUpDuel(game.state);
    arrival = Arrival{10, 1, 40, 2, 10, 2, 40};
  }

  Arrival arrival;
};

struct Forces {
  int attackers;
  int defenders;
};

class ExchangeTest : public BattleTest, public ::testing::WithParamInterface<Forces> {};

TEST_P(ExchangeTest, FightsShipByShipWithAFixedShareAndShorteningPauses) {
  arrival.attackerShips = GetParam().attackers;
  arrival.defenderShips = GetParam().defenders;
  const float share = attackerShare(arrival);
  fe.type("k");
  fightBattle(game, arrival);

  // The same rolls against the fixed share, one ship lost in each exchange;
  // no pause once the smaller side has 88 ships or more.
  RandomSource same(kSeed);
  int attackers = arrival.attackerShips;
  int defenders = arrival.defenderShips;
  std::size_t exchanges = 0;
  std::vector<Nanoseconds> pauses;
  while (attackers > 0 && defenders > 0) {
    ++exchanges;
    if (static_cast<float>(randomInt(same, 100)) < share) --defenders; else --attackers;
    const int delay = 700 - 8 * std::min(attackers, defenders);
    if (delay > 1) pauses.push_back(5ms * delay);
  }
  EXPECT_EQ(fe.sleeps, pauses);
  EXPECT_EQ(game.random.next(), same.next());
  if (std::min(GetParam().attackers, GetParam().defenders) >= 89) {
    EXPECT_LT(pauses.size(), exchanges);
  }

  const Planet& b = game.state.planets[2];
  const TextScreen& screen = console.screen();
  if (defenders == 0) {
    EXPECT_EQ(b.owner, 1);
    EXPECT_EQ(b.ships, attackers);
    EXPECT_EQ(fe.reports.back(), "\n Planet is invaded by Ann\n        Push Any Key\n");
  } else {
    EXPECT_EQ(b.owner, 2);
    EXPECT_EQ(b.ships, defenders);
    EXPECT_EQ(fe.reports.back(), "\n      Planet is retained!\n        Push any key\n");
  }
  EXPECT_EQ(testing::rowText(screen, 14, 9, 12), formatField(attackers, "####"));
  EXPECT_EQ(testing::rowText(screen, 14, 28, 31), formatField(defenders, "####"));
  ASSERT_FALSE(fe.pausedReports.empty());
  EXPECT_EQ(fe.pausedReports.front(), "\n Ann   attacking planet B\n\n");
}

INSTANTIATE_TEST_SUITE_P(Forces, ExchangeTest,
                         ::testing::Values(Forces{10, 10}, Forces{1, 1}, Forces{3, 30}, Forces{200, 95}));

struct FoughtBattle {
  GameState state;
  std::vector<Nanoseconds> pauses;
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
  return {state, test.fe.sleeps, test.game.random.next()};
}

TEST(QuickBattles, ShortenOnlyThePausesOfBattlesWithoutAPerson) {
  const FoughtBattle paced = fightNovaAgainstComet(false, 2);
  const FoughtBattle quick = fightNovaAgainstComet(true, 2);
  EXPECT_EQ(quick.state, paced.state);
  EXPECT_EQ(quick.nextDraw, paced.nextDraw) << "the same dice, no more and no fewer";
  std::vector<Nanoseconds> fiftieths;
  for (const Nanoseconds pause : paced.pauses) {
    if (pause >= 5ms * 50) fiftieths.push_back(5ms * (pause / 5ms / 50));
  }
  EXPECT_EQ(quick.pauses, fiftieths);
  ASSERT_FALSE(paced.pauses.empty());

  const FoughtBattle novaIsAPerson = fightNovaAgainstComet(true, 1);
  EXPECT_EQ(novaIsAPerson.state, paced.state);
  EXPECT_EQ(novaIsAPerson.pauses, paced.pauses) << "a battle with a person keeps its pace";
}

TEST_F(BattleTest, PanelsShowBothSides) {
  game.state.fleetCount = 1;
  game.state.fleets[1] = Fleet{2, 1, 10, 40, -1};
  game.state.planets[2].killPercent = 69;  // any bonus takes it to the cap of 80
  fe.type("k");
  processArrivals(game);
  const std::string panels = screenText(console.screen(), 1, 24, 1, 40);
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
  EXPECT_EQ(console.screen().at(6, 4).attribute, 0x4E);
  EXPECT_EQ(console.screen().at(6, 23).attribute, 0x2F);
}

}  // namespace
}  // namespace starwrest
