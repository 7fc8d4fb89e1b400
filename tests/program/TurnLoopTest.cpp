#include "program/TurnLoop.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ScreenText.h"
#include "support/SmallGalaxy.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using testing::rowText;

// Three players on ten planets, no fleets, no random events: a turn in which
// every player just presses RETURN asks for no other key.
class TurnLoopTest : public ::testing::Test, protected testing::TestGame<> {
 protected:
  TurnLoopTest() : TestGame(7) {
    testing::setUpGalaxy(game.state, 3, 10);
    testing::holdBackRandomEvents(game.state);
  }
  // Player p owns nothing: his score is 0.
  void knockOut(int p) {
    game.state.planets[static_cast<std::size_t>(p)].owner = 0;
    game.state.stats[static_cast<std::size_t>(p)][kScore] = 0;
  }
  std::size_t entriesEnded() const { return fe.tones.size() / 2; }  // doneChime: two tones
};

TEST_F(TurnLoopTest, PlayersOutOfTheGameAreSkipped) {
  knockOut(2);
  fe.type("\r\r");
  enterMoves(game, computers);
  EXPECT_EQ(entriesEnded(), 2u);
  EXPECT_FALSE(fe.keysLeft());
  EXPECT_EQ(game.state.currentPlayer, 4);  // colour: the cycle's end value stays
}

TEST_F(TurnLoopTest, WhenOnlyTheFirstIsInTheCycleEndsAfterHim) {
  knockOut(2);
  knockOut(3);
  fe.type("\r");
  enterMoves(game, computers);
  EXPECT_EQ(entriesEnded(), 1u);
}

TEST_F(TurnLoopTest, BackspaceGivesThePreviousPlayerTheKeyboardAgain) {
  // Player 1 ends, player 2 steps back, player 1 sends a fleet, then all end.
  fe.type("\r\bac5\r\r\r\r");
  enterMoves(game, computers);
  EXPECT_FALSE(fe.keysLeft());
  EXPECT_EQ(fe.beeps, 0);
  ASSERT_EQ(game.state.fleetCount, 1);
  EXPECT_EQ(game.state.fleets[1].owner, 1);
  EXPECT_EQ(fe.tones.size(), 2u + 21u + 2u + 2u + 2u);
}

TEST_F(TurnLoopTest, SteppingBackToAnOutPlayerLandsOnTheSamePlayer) {
  knockOut(2);
  // Player 3 steps back, player 2 is out, so player 3 enters again and sends a fleet.
  fe.type("\r\bca1\r\r");
  enterMoves(game, computers);
  EXPECT_FALSE(fe.keysLeft());
  EXPECT_EQ(fe.beeps, 0);
  ASSERT_EQ(game.state.fleetCount, 1);
  EXPECT_EQ(game.state.fleets[1].owner, 3);
}

struct MarkCase {
  const char* name;
  std::string keys;
  int out;     // a player out of the game, or 0
  int marked;  // the player whose planets the map marks, 0 for nobody
};

class MonochromeMap : public TurnLoopTest, public ::testing::WithParamInterface<MarkCase> {};

// The monochrome map marks the planets of the player at the keyboard (while
// the keys last) and nobody's once the last player is done.
TEST_P(MonochromeMap, MarksThePlayerAtTheKeyboard) {
  const MarkCase& c = GetParam();
  game.state.colourMode = 0;
  if (c.out != 0) knockOut(c.out);
  fe.type(c.keys);
  try {
    enterMoves(game, computers);
  } catch (const KeysExhausted&) {
  }
  for (int p = 1; p <= 3; ++p) {
    const Planet& home = game.state.planets[static_cast<std::size_t>(p)];
    const int colour = console.screen().at(home.mapX + 1, 80 - 2 * home.mapY).attribute & 0x0F;
    EXPECT_EQ(colour, p == c.marked && p != c.out ? 13 : 7) << "planet " << p;
  }
}

INSTANTIATE_TEST_SUITE_P(Cycle, MonochromeMap,
                         ::testing::Values(MarkCase{"FirstPlayer", "", 0, 1}, MarkCase{"SecondPlayer", "\r", 0, 2},
                                           MarkCase{"AfterStepBack", "\r\b", 0, 1},
                                           MarkCase{"BackOverAnOutPlayer", "\r\b", 2, 3},
                                           MarkCase{"AfterTheLast", "\r\r\r", 0, 0}),
                         [](const ::testing::TestParamInfo<MarkCase>& param) { return std::string(param.param.name); });

TEST_F(TurnLoopTest, MonochromeEndsWithNoViewer) {
  game.state.colourMode = 0;
  fe.type("\r\r\r");
  enterMoves(game, computers);
  EXPECT_EQ(game.state.currentPlayer, 300);
}

TEST_F(TurnLoopTest, LastTurnZeroPlaysNothing) {
  game.state.lastTurn = 0;
  runTurns(game, computers);
  EXPECT_EQ(game.state.turn, 1);
  EXPECT_EQ(fe.presents, 0);
}

TEST_F(TurnLoopTest, OneTurnGameHasNoOffer) {
  game.state.lastTurn = 1;
  fe.type("\r\r\r");
  runTurns(game, computers);
  EXPECT_EQ(game.state.turn, 2);
  EXPECT_FALSE(fe.keysLeft());
  EXPECT_EQ(rowText(console.screen(), 25), "");  // the ticker line is blanked before the resolution
  EXPECT_EQ(console.screen().at(25, 1).attribute, 0x1F);
}

TEST_F(TurnLoopTest, PlayerWhoLostEverythingIsSkippedInLaterTurns) {
  game.state.lastTurn = 2;
  knockOut(2);
  fe.type("\r\rn\r\r");
  runTurns(game, computers);
  EXPECT_EQ(game.state.turn, 3);
  EXPECT_FALSE(fe.keysLeft());
  EXPECT_EQ(entriesEnded(), 4u);
}

TEST_F(TurnLoopTest, OfferComesAfterTheNextToLastTurn) {
  game.state.lastTurn = 2;
  fe.type("\r\r\r");
  EXPECT_THROW(runTurns(game, computers), KeysExhausted);
  EXPECT_EQ(game.state.turn, 1);
  EXPECT_EQ(rowText(console.screen(), 7, 1, 40), "║   This next turn will be your last!  ║");
  EXPECT_EQ(rowText(console.screen(), 10, 1, 40), "║ Do you want to add more turns? (Y/N) ║");
  EXPECT_EQ(console.screen().at(7, 5).attribute, 0x4B);  // light cyan on red
  EXPECT_EQ(console.screen().at(1, 1).attribute, 0x4B);
}

TEST_F(TurnLoopTest, OfferBeepsAtOtherKeysAndPromptsAfterYes) {
  game.state.lastTurn = 2;
  game.state.tickerEnabled = 1;
  fe.type("\r\r\rx\x1b");
  fe.pushKey(Key{'\0', 'K'});
  fe.type("Y4");
  EXPECT_THROW(runTurns(game, computers), KeysExhausted);
  EXPECT_EQ(fe.beeps, 3);
  EXPECT_EQ(rowText(console.screen(), 12, 1, 30), "║   How many? --> 4");
  EXPECT_EQ(console.screen().at(12, 5).attribute, 0x1F);  // the colours the ticker left
}

TEST_F(TurnLoopTest, EndingAfterThisTurnFinishesTheTurnWithoutOffer) {
  game.state.lastTurn = 3;  // the offer would come after turn 2
  // Turn 2: player 1 chooses menu item 7, then everybody ends his entry.
  fe.type("\r\r\r" "\x1b" "7\r\r\r");
  runTurns(game, computers);
  EXPECT_FALSE(fe.keysLeft());
  EXPECT_EQ(game.state.lastTurn, 2);
  EXPECT_EQ(game.state.turn, 3);
}

struct OfferCase {
  const char* name;
  std::string afterFirstTurn;  // the answer and the keys of the turns that follow
  float lastTurn;
  int turnAtEnd;
  int beeps = 0;
};

class MoreTurns : public TurnLoopTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(MoreTurns, AnswerChangesLastTurn) {
  const OfferCase& c = GetParam();
  game.state.lastTurn = 2;
  fe.type("\r\r\r" + c.afterFirstTurn);
  runTurns(game, computers);
  EXPECT_FALSE(fe.keysLeft());
  EXPECT_FLOAT_EQ(game.state.lastTurn, c.lastTurn);
  EXPECT_EQ(game.state.turn, c.turnAtEnd);
  EXPECT_EQ(fe.beeps, c.beeps);
}

const std::string kTurn = "\r\r\r";

INSTANTIATE_TEST_SUITE_P(
    Offer, MoreTurns,
    ::testing::Values(OfferCase{"No", "n" + kTurn, 2, 3},
                      // the offer comes again after turn 4 of 5
                      OfferCase{"ThreeMore", "y3\r" + kTurn + kTurn + kTurn + "N" + kTurn, 5, 6},
                      // 2.5 more: turn 4.5 is never equalled, so no second offer
                      OfferCase{"Fraction", "Y2.5\r" + kTurn + kTurn + kTurn, 4.5f, 5},
                      OfferCase{"EmptyLine", "y\r" + kTurn, 2, 3},
                      OfferCase{"NotANumber", "y  many\r" + kTurn, 2, 3},
                      OfferCase{"LeadingBlanks", "y  1\r" + kTurn + "n" + kTurn, 3, 4},
                      // a negative answer ends the game after the current turn
                      OfferCase{"MinusFive", "y-5\r", -3, 2},
                      // beyond single precision: nothing added, a beep
                      OfferCase{"TooLarge", "y1E39\r" + kTurn, 2, 3, 1},
                      OfferCase{"TooSmall", "y-1E39\r" + kTurn, 2, 3, 1},
                      // the sum keeps seven digits, as a save writes it: 4 exactly, so
                      // the offer comes again after turn 3
                      OfferCase{"SevenDigits", "y2.0000003\r" + kTurn + kTurn + "n" + kTurn, 4, 5}),
    [](const ::testing::TestParamInfo<OfferCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace starwrest
