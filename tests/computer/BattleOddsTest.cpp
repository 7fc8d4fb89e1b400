#include "computer/BattleOdds.h"

#include <gtest/gtest.h>

namespace starwrest {
namespace {

TEST(BattleOdds, SettlesABattleByItsExpectedResult) {
  struct Case {
    const char* what;
    double attackers;
    double attackerKill;
    double defenders;
    double defenderKill;
    BattleResult result;
  };
  const Case cases[] = {
      {"an empty planet falls to any fleet", 5, 40, 0, 50, {true, 5}},
      // Each exchange costs the planet a ship two times in three: it loses
      // its 10, the fleet about 5.
      {"twice the ships at equal kill", 20, 40, 10, 40, {true, 15}},
      {"equal forces: the planet holds with nothing left", 10, 40, 10, 40, {false, 0}},
      {"a high kill holds against more ships", 10, 20, 8, 80, {false, 8 - 2000.0 / 640}},
      {"a high kill takes as many", 10, 80, 10, 20, {true, 7.5}},
  };
  for (const Case& c : cases) {
    const BattleResult r = expectedBattle(c.attackers, c.attackerKill, c.defenders, c.defenderKill);
    EXPECT_EQ(r.taken, c.result.taken) << c.what;
    EXPECT_NEAR(r.ships, c.result.ships, 1e-9) << c.what;
  }
}

}  // namespace
}  // namespace starwrest
