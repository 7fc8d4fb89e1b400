/*
 * Checks how a turn resolution treats the fleets. processArrivals takes the fleets with a negative
 * distance one at a time, lets each reinforce, invade or fight, and removes it from the list;
 * resolveTurn first moves the fleets on and lets the planets produce after the arrivals. An
 * arrival here ends in a report that waits for a key, so the tests queue one key per arriving
 * fleet. The order of arrivals matters, because a later fleet meets the planet as the earlier one
 * left it.
 */
#include "resolution/TurnResolution.h"

#include <gtest/gtest.h>

#include "support/RecordingFrontend.h"
#include "support/SmallGalaxy.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using testing::RecordingFrontend;

constexpr std::uint64_t kSeed = 99;

// Ann holds A, Bob holds B, C is neutral and empty. Turn 1: no event can strike.
class TurnResolutionTest : public ::testing::Test, protected testing::TestGame<RecordingFrontend> {
 protected:
  TurnResolutionTest() : TestGame(kSeed) {
    GameState& s = game.state;
    testing::setUpDuel(s);
    s.planetCount = 3;
    s.planets[3] = Planet{0, 0, 30, 0, 4, 3, 3};
    s.turn = 1;
  }
  void addFleets(const std::vector<Fleet>& fleets) {
    // Fleets fill the slots from 1 on, since slot 0 is kept for the sentinel. The order of the
    // list becomes the order of the slots, which decides between equal distances.
    for (const Fleet& fleet : fleets) game.state.fleets[static_cast<std::size_t>(++game.state.fleetCount)] = fleet;
  }
};

std::string reinforcement(const std::string& ships, char planet) {
  return "         Ann   Sent\n" + ships + " Reinforcements to planet " + planet + "\n        Push Any Key\n";
}

TEST_F(TurnResolutionTest, ArrivalsComeMostNegativeFirstAndEarlierLaunchFirst) {
  // Distances 5 and 0 are not below zero, so those two fleets stay. The fleet at -1.5 comes first;
  // of the two at -0.5 the one in the higher slot, with 4 ships, comes before the one with 3.
  addFleets({{1, 1, 1, 40, 5}, {1, 1, 2, 40, 0}, {1, 1, 3, 40, -0.5f}, {1, 1, 4, 40, -0.5f}, {1, 1, 5, 40, -1.5f}});
  fe.type("kkk");
  processArrivals(game);
  EXPECT_EQ(fe.reports, (std::vector<std::string>{reinforcement(" 5", 'A'), reinforcement(" 4", 'A'),
                                                   reinforcement(" 3", 'A')}));
  EXPECT_EQ(game.state.fleetCount, 2);
  EXPECT_EQ(game.state.planets[1].ships, 22);
  EXPECT_EQ(game.state.fleets[2].distanceLeft, 0);
  EXPECT_TRUE(hasDrawn(3)) << "one defender roll per arrival";
}

TEST_F(TurnResolutionTest, ScanStopsAtTheSentinelWhenEveryFleetArrives) {
  addFleets({{1, 1, 2, 40, -0.25f}, {1, 1, 3, 40, -1}});
  fe.type("kk");
  processArrivals(game);
  EXPECT_EQ(game.state.fleetCount, 0);
  // Once the list is empty the scan finds nothing but slot 0. Its 100 is not below zero, which
  // ends the arrivals, so removing fleets must leave it at 100.
  EXPECT_EQ(game.state.fleets[0].distanceLeft, 100);
  EXPECT_EQ(fe.reports.size(), 2u);
}

struct ArrivalTurnCase {
  float distance;
  int resolutions;
};

class ArrivalTurnTest : public TurnResolutionTest, public ::testing::WithParamInterface<ArrivalTurnCase> {};

TEST_P(ArrivalTurnTest, FleetArrivesOnceItsDistanceIsBelowZero) {
  addFleets({{1, 1, 3, 40, GetParam().distance}});
  fe.type("k");
  int resolutions = 0;
  // The limit of 5 keeps a fleet that fails to arrive from looping forever.
  while (game.state.fleetCount > 0 && resolutions < 5) {
    resolveTurn(game);
    ++resolutions;
  }
  EXPECT_EQ(resolutions, GetParam().resolutions);
  // Production ran in every resolution, after the reinforcement.
  EXPECT_EQ(game.state.planets[1].ships, 10 + 3 + 10 * resolutions);
  EXPECT_EQ(game.state.planets[1].shipsAtTurnStart, game.state.planets[1].ships);
  EXPECT_EQ(game.state.planets[3].ships, 0);
}

// A resolution takes 2 off the distance before it looks for arrivals. 2 becomes 0, which is not
// yet below zero, and needs a second one; 4.0001 passes 2.0001 and 0.0001 and arrives in the
// third.
INSTANTIATE_TEST_SUITE_P(Distances, ArrivalTurnTest,
                         ::testing::Values(ArrivalTurnCase{-0.0001f, 1}, ArrivalTurnCase{1.0f - 0.0001f, 1},
                                           ArrivalTurnCase{2.0f - 0.0001f, 1}, ArrivalTurnCase{2.0f, 2},
                                           ArrivalTurnCase{3.0f - 0.0001f, 2}, ArrivalTurnCase{4.0f - 0.0001f, 2},
                                           ArrivalTurnCase{4.0f + 0.0001f, 3}));

TEST_F(TurnResolutionTest, EmptyPlanetIsInvadedAtOnceAndTheNextFleetMeetsTheNewOwner) {
  // The second fleet is further below zero, so its 3 ships take C first and the other 4 join them
  // to make 7. C keeps its own kill percentage of 30 and does not take the fleet's 40.
  addFleets({{3, 1, 4, 40, -0.5f}, {3, 1, 3, 40, -1}});
  fe.type("kk");
  processArrivals(game);
  ASSERT_EQ(fe.reports.size(), 2u);
  EXPECT_EQ(fe.reports[0], "\n Planet is invaded by Ann\n        Push Any Key\n");
  EXPECT_EQ(fe.reports[1], reinforcement(" 4", 'C'));
  EXPECT_TRUE(fe.sleeps.empty()) << "no exchange was fought";
  EXPECT_EQ(game.state.planets[3].owner, 1);
  EXPECT_EQ(game.state.planets[3].ships, 7);
  EXPECT_EQ(game.state.planets[3].killPercent, 30);
  EXPECT_EQ(game.state.planets[3].production, 4);
}

// The reports everybody saw, kept for the computer players until the next
// resolution: an invasion of the empty C, a reinforcement, a failed attack.
TEST_F(TurnResolutionTest, KeepsWhatTheReportsOfTheLastResolutionShowed) {
  addFleets({{1, 2, 1, 40, -0.5f}, {3, 1, 4, 40, -0.5f}, {3, 1, 3, 40, -1}});
  fe.type("kkk");
  processArrivals(game);
  // The losses on A depend on the rolls, so the count is read from the planet.
  const int shipsLeftOnA = game.state.planets[1].ships;
  // A report holds the sender, the planet and the ships sent, then owner and ships before, then
  // owner and ships after: the 4 ships find owner 1 with 3 and leave 7.
  EXPECT_EQ(game.arrivalReports, (std::vector<ArrivalReport>{{1, 3, 3, 0, 0, 1, 3},
                                                              {1, 3, 4, 1, 3, 1, 7},
                                                              {2, 1, 1, 1, 10, 1, shipsLeftOnA}}));
  resolveTurn(game);
  EXPECT_TRUE(game.arrivalReports.empty()) << "a resolution keeps only its own reports";
}

}  // namespace
}  // namespace starwrest
