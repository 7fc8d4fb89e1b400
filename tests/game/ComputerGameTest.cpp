#include <gtest/gtest.h>

#include <string>

#include "platform/Files.h"
#include "program/MainSequence.h"
#include "program/Program.h"
#include "support/ScratchDirectory.h"
#include "support/ScreenText.h"
#include "support/ShowingFrontend.h"
#include "support/SmallGame.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using namespace std::chrono_literals;
using testing::rowText;
using testing::screenText;

// The person at the keyboard types the scripted keys; once they are used
// up she ends her entries at once, wants no more turns, has the fleets in
// flight resolved, and presses the space bar for every report. While
// another seat's command box shows she waits, and only after ten seconds
// presses RETURN for it.
class Person : public testing::ShowingFrontend {
 public:
  std::optional<Key> readKey(Nanoseconds timeout) override {
    if (keysLeft() || timeout == Nanoseconds::zero()) return HeadlessFrontend::readKey(timeout);
    const std::string left = screenText(shown(), 1, 24, 1, 40);
    if (left.find("your last!") != std::string::npos) return Key("n");
    if (left.find("remaining conflicts?") != std::string::npos) return Key("y");
    if (!commandBox()) return Key(" ");
    if (seat() == "Ann") {
      waitedAtOtherSeat_ = Nanoseconds::zero();
      return Key("\r");
    }
    if (waitedAtOtherSeat_ < 10s) {
      const Nanoseconds wait = std::min(timeout, 10s - waitedAtOtherSeat_);
      waitedAtOtherSeat_ += wait;
      clock += wait;
      return std::nullopt;
    }
    waitedAtOtherSeat_ = Nanoseconds::zero();
    ++keysAskedAtOtherSeats;
    return Key("\r");
  }
  void present(const TextScreen& screen) override {
    ShowingFrontend::present(screen);
    if (commandBox() && seat() != "Ann") ++otherSeatsShown;
  }

  int keysAskedAtOtherSeats = 0;
  int otherSeatsShown = 0;

 private:
  bool commandBox() const { return rowText(shown(), 21, 49, 54) == "Turn #"; }
  std::string seat() const { return rowText(shown(), 21, 73, 77); }

  Nanoseconds waitedAtOtherSeat_{0};
};

struct Outcome {
  GameState state;
  std::string screen;
  std::vector<HeadlessFrontend::Tone> tones;
  int beeps = 0;
};

// Ann alone against the computer: six turns, in which she sends one fleet.
Outcome playAgainstTheComputer(std::uint64_t seed) {
  testing::TestGame<Person> test(seed);
  Person& fe = test.fe;
  test.game.seats.computerSeats = 1;
  test.computers = computerPlayers(ComputerLevel::hard, seed + 1);
  fe.pushKey(" ", 2s);
  fe.pushKey("n", 10ms);
  fe.pushKey("N", 10ms);
  fe.type("2\r6\r14\rc\rAnn\ry" "ac5\r\r");
  runMainSequence(test.game, test.computers);
  return {test.game.state, screenText(fe.shown(), 1, 25), fe.tones, fe.beeps};
}

TEST(ComputerGame, SeededGameWithAComputerPlayerReplaysIdentically) {
  const Outcome first = playAgainstTheComputer(77);
  EXPECT_EQ(first.beeps, 0);
  EXPECT_EQ(first.state.turn, 7);
  EXPECT_EQ(first.state.fleetCount, 0);
  const std::string computer = first.state.players[2].fullName;
  EXPECT_NE(computer, "Ann");
  EXPECT_NE(first.screen.find(computer + "  :"), std::string::npos) << "ranked in the final table";
  int computerPlanets = 0;
  for (int p = 1; p <= first.state.planetCount; ++p) {
    computerPlanets += first.state.planets[static_cast<std::size_t>(p)].owner == 2;
  }
  EXPECT_GT(computerPlanets, 1) << "the computer has taken planets";

  const Outcome again = playAgainstTheComputer(77);
  EXPECT_EQ(again.state, first.state);
  EXPECT_EQ(again.screen, first.screen);
  EXPECT_EQ(again.tones, first.tones);
}

// Ann saved a game against a friend; she plays it on alone.
TEST(ComputerGame, ALoadedGameGivesItsLastPlayerToTheComputerAndStaysAsItWas) {
  const std::string saved = testing::testDataFile("turn/SMALLKDX");
  ASSERT_FALSE(saved.empty());
  testing::ScratchDirectory directory;
  ASSERT_TRUE(replaceFile("SMALLKDX", saved));
  Person ann;
  ProgramStart start;
  start.options.loadName = "SMALL";
  start.options.computerPlayers = 1;
  start.options.seed = 9;
  start.options.skipTitle = true;
  std::string refusal;
  const std::optional<ProgramStart> prepared = prepareProgram(start.options, refusal);
  ASSERT_TRUE(prepared) << refusal;
  EXPECT_FALSE(runProgram(ann, *prepared, "starwrest").stopped) << screenText(ann.shown(), 1, 25);
  EXPECT_GT(ann.otherSeatsShown, 0) << "the computer's command box";
  EXPECT_EQ(ann.keysAskedAtOtherSeats, 0) << "nobody presses a key for the computer";
  EXPECT_EQ(readWholeFile("SMALLKDX"), saved);
}

}  // namespace
}  // namespace starwrest
