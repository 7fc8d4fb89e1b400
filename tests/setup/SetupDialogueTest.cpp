/*
 * Plays the setup questions with scripted replies and checks the screen, the stored answers and
 * the planets' starting values. The replies must come in the order of the questions: players,
 * turns, planets, monitor, then one name for each player at the keyboard. A wrong number of
 * players starts again on a clear screen, while a reply that is no usable number leaves a redo
 * line and repeats the question below it. Neutral planets are checked against a second random
 * source with the fixture's seed.
 */
#include "setup/SetupDialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/ScreenText.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using testing::rowText;
using testing::screenText;

class SetupDialogueTest : public ::testing::Test, protected testing::TestGame<> {
 protected:
  SetupDialogueTest() : TestGame(7) {
    // Yellow on blue: 1 * 16 + 14 is the attribute 0x1E that the tests expect.
    console.color(14, 1);
    console.cls();
  }
  // Counts rows that match as a whole. Trailing blanks are dropped from a row, so a question left
  // without a reply reads up to its question mark.
  int rowsReading(std::string_view text) const {
    int rows = 0;
    for (int row = 1; row <= TextScreen::kRows; ++row) rows += rowText(console.screen(), row) == text ? 1 : 0;
    return rows;
  }
};

TEST_F(SetupDialogueTest, QuestionsStandOnTheirRows) {
  fe.type("2\r15\r10\rm\rAlexander\rBo\r");
  setupDialogue(game);
  EXPECT_EQ(screenText(console.screen(), 1, 16),
            "\n"
            "\n"
            "     How many people are playing?  (2-7)   :? 2\n"
            "\n"
            "     How many turns do you want to play?   :? 15\n"
            "\n"
            "     How many planets?  (2-40)            :? 10\n"
            "\n"
            "     Are you using a monochrome or a color monitor? (M/C) ? m\n"
            "\n"
            "\n"
            "\n"
            "     What is the name of player number 1  (5 chars max) ? Alexander\n"
            "     What is the name of player number 2  (5 chars max) ? Bo\n"
            "\n"
            "\n");
  EXPECT_EQ(console.screen().at(13, 6).attribute, 0x1E);
  EXPECT_EQ(console.screen().at(14, 59), (Cell{'B', 0x1E}));  // the echoed reply
  EXPECT_EQ(console.screen().at(1, 1).attribute & 0xF0, 0x10);
  // The last RETURN leaves the cursor here, so the dialogue prints nothing after the final name.
  EXPECT_EQ(console.screen().cursorRow, 15);
  EXPECT_EQ(console.screen().cursorColumn, 1);
}

struct Replies {
  const char* keys;
  int players;
  float lastTurn;
  int planets;
  int colourMode;
  // Entry 0 belongs to player 1, as players are counted from 1.
  std::vector<std::pair<std::string, std::string>> names;  // full, short
  int redos;
};

// A turn count loses its minus sign, so -12 gives 12, and an empty one gives 0. The monitor reply
// gives 0 for m, M or mono and 1 for the others tried here, even x or nothing. A comma outside
// quotes splits the reply and costs a redo, while the quoted name keeps its comma.
TEST_F(SetupDialogueTest, FallBacksAndRejectedReplies) {
  // A planet count outside 2 to 40 becomes three per player: 41 with 3 players gives 9, 1 with 7
  // gives 21, and a bare RETURN with 2 gives 6. A count in range but below the number of players
  // is raised to it, so 5 with 7 players gives 7. An empty name has a short name of only four
  // blanks, because four blanks are appended before the cut to five characters.
  const Replies cases[] = {
      {"8\r3\r10\r12\rc\rA\rB\rC\r", 3, 10, 12, 1, {{"A", "A    "}, {"B", "B    "}, {"C", "C    "}}, 0},
      {"1\r\r2\r10\r12\r\rA\rB\r", 2, 10, 12, 1, {{"A", "A    "}, {"B", "B    "}}, 0},
      {"2\r-12\r12\rx\rA\rB\r", 2, 12, 12, 1, {{"A", "A    "}, {"B", "B    "}}, 0},
      {"2\r\r2\rColor\rA\rB\r", 2, 0, 2, 1, {{"A", "A    "}, {"B", "B    "}}, 0},
      {"3\r5\r41\rmono\rA\rB\rC\r", 3, 5, 9, 0, {{"A", "A    "}, {"B", "B    "}, {"C", "C    "}}, 0},
      {"7\r5\r1\rM\r1\r2\r3\r4\r5\r6\r7\r", 7, 5, 21, 0,
       {{"1", "1    "}, {"2", "2    "}, {"3", "3    "}, {"4", "4    "}, {"5", "5    "}, {"6", "6    "}, {"7", "7    "}}, 0},
      {"7\r5\r5\rc\r1\r2\r3\r4\r5\r6\r7\r", 7, 5, 7, 1,
       {{"1", "1    "}, {"2", "2    "}, {"3", "3    "}, {"4", "4    "}, {"5", "5    "}, {"6", "6    "}, {"7", "7    "}}, 0},
      {"2\r5\r\r\rAlexander\rAl\r", 2, 5, 6, 1, {{"Alexander", "Alexa"}, {"Al", "Al   "}}, 0},
      {"2\r5\r9\rc\r\r   Bo\r", 2, 5, 9, 1, {{"", "    "}, {"Bo", "Bo   "}}, 0},
      {"2\r5\r9\rc\rSmith, J\r\"Smith, J\"\rBo\r", 2, 5, 9, 1, {{"Smith, J", "Smith"}, {"Bo", "Bo   "}}, 1},
      {"two\r2,3\r2\rten\r10\r9\rc\rA\rB\r", 2, 10, 9, 1, {{"A", "A    "}, {"B", "B    "}}, 3},
      // Whole counts only: fractions and values beyond a million are asked again.
      {"2.5\r2\r10.5\r-2E6\r10\r9.5\r1E7\r9\rc\rA\rB\r", 2, 10, 9, 1, {{"A", "A    "}, {"B", "B    "}}, 5},
      {"2\r1E3\r40\rc\rA\rB\r", 2, 1000, 40, 1, {{"A", "A    "}, {"B", "B    "}}, 0},
  };
  for (const Replies& c : cases) {
    SCOPED_TRACE(c.keys);
    // A fresh game for each case, so that no answer or screen row is left over from the case
    // before.
    testing::TestGame<> test(3);
    const Game& g = test.game;
    test.fe.type(c.keys);
    setupDialogue(test.game);
    EXPECT_FALSE(test.fe.keysLeft());
    EXPECT_EQ(g.state.playerCount, c.players);
    EXPECT_EQ(g.state.lastTurn, c.lastTurn);
    EXPECT_EQ(g.state.planetCount, c.planets);
    EXPECT_EQ(g.state.colourMode, c.colourMode);
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      EXPECT_EQ(g.state.players[i + 1].fullName, c.names[i].first) << "player " << i + 1;
      EXPECT_EQ(g.state.players[i + 1].shortName, c.names[i].second) << "player " << i + 1;
    }
    // Redo lines are counted on the final screen, so a case must not clear or scroll them away
    // after they appear.
    int redos = 0;
    for (int row = 1; row <= TextScreen::kRows; ++row) redos += rowText(test.console.screen(), row) == "Redo from start";
    EXPECT_EQ(redos, c.redos);
  }
}

TEST_F(SetupDialogueTest, WrongPlayerCountStartsAgainOnAClearScreen) {
  // Both 8 and the empty reply are refused; then come 2 players, 3 turns and 4 planets.
  fe.type("8\r\r2\r3\r4\rc\rA\rB\r");
  setupDialogue(game);
  EXPECT_EQ(rowText(console.screen(), 3), "     How many people are playing?  (2-7)   :? 2");
  EXPECT_EQ(rowText(console.screen(), 5), "     How many turns do you want to play?   :? 3");
  EXPECT_EQ(rowsReading("     How many people are playing?  (2-7)   :? 8"), 0);
  EXPECT_EQ(rowsReading("     How many people are playing?  (2-7)   :?"), 0);
  EXPECT_EQ(rowText(console.screen(), 24), "") << "no word of computer players without them";
}

TEST_F(SetupDialogueTest, ComputerSeatsAreCountedAndNamedWithoutAQuestion) {
  game.seats.computerSeats = 2;
  // 2 players would leave nobody at the keyboard: asked again like 8 players.
  fe.type("2\r4\r5\r12\rc\rAnn\rBob\r");
  setupDialogue(game);
  EXPECT_FALSE(fe.keysLeft());
  EXPECT_EQ(rowsReading("     How many people are playing?  (2-7)   :? 2"), 0);
  EXPECT_EQ(rowText(console.screen(), 1), "     The count includes the 2 computer players.");
  EXPECT_EQ(game.state.playerCount, 4);
  EXPECT_EQ(rowText(console.screen(), 13), "     What is the name of player number 1  (5 chars max) ? Ann");
  EXPECT_EQ(rowText(console.screen(), 14), "     What is the name of player number 2  (5 chars max) ? Bob");
  // Of the 4 players the last 2 are the computer's, so no third name is asked for.
  EXPECT_EQ(rowText(console.screen(), 15), "");
  for (std::size_t p = 3; p <= 4; ++p) {
    const Player& computer = game.state.players[p];
    EXPECT_FALSE(computer.fullName.empty());
    EXPECT_LE(computer.fullName.size(), 5u);
    // Four blanks are enough to bring a name of one letter or more up to five characters: "Al"
    // becomes "Al   ".
    EXPECT_EQ(computer.shortName, (computer.fullName + "    ").substr(0, 5));
  }
  EXPECT_NE(game.state.players[3].fullName, game.state.players[4].fullName);
}

// Replies asked again until the lines scroll: no line is written over the
// word of computer players.
TEST_F(SetupDialogueTest, TheWordOfComputerPlayersStaysWhole) {
  game.seats.computerSeats = 1;
  std::string keys;
  // Each refused reply takes two rows, the question and its redo line, so 14 of them need 28 rows,
  // more than the screen has.
  for (int reply = 0; reply < 14; ++reply) keys += "x\r";
  fe.type(keys + "3\r4\r12\rc\rAnn\rBob\r");
  setupDialogue(game);
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    const std::string text = rowText(console.screen(), row);
    // A row that begins like a redo line must hold nothing else; remains of a longer text behind
    // it would show that it was written over another line.
    if (text.starts_with("Redo")) {
      EXPECT_EQ(text, "Redo from start") << row;
    }
    if (text.find("computer") != std::string::npos) {
      EXPECT_EQ(text, "     The count includes the 1 computer player.") << row;
    }
  }
}

TEST_F(SetupDialogueTest, FractionIsAskedAgainRightBelow) {
  fe.type("2\r10.5\r10\r");
  // The keys end after the turn count, so the planets question finds none and the exception leaves
  // the screen as it stood at that moment.
  EXPECT_THROW(setupDialogue(game), KeysExhausted);
  EXPECT_EQ(rowText(console.screen(), 5), "     How many turns do you want to play?   :? 10.5");
  EXPECT_EQ(rowText(console.screen(), 6), "Redo from start");
  EXPECT_EQ(rowText(console.screen(), 7), "     How many turns do you want to play?   :? 10");
  // The refused reply pushes this question two rows down, from row 7 to row 9.
  EXPECT_EQ(rowText(console.screen(), 9), "     How many planets?  (2-40)            :?");
}

TEST_F(SetupDialogueTest, StartingValuesOfHomeAndNeutralPlanets) {
  fe.type("2\r5\r40\rc\rA\rB\r");
  setupDialogue(game);
  for (int p = 1; p <= 2; ++p) {
    const Planet& home = game.state.planets[static_cast<std::size_t>(p)];
    EXPECT_EQ(home.owner, p);
    EXPECT_EQ(home.killPercent, 40);
    EXPECT_EQ(home.ships, 10);
    EXPECT_EQ(home.shipsAtTurnStart, 10);
    EXPECT_EQ(home.production, 10);
  }
  // Repeats the dialogue's draws from the fixture's seed. For each neutral planet the order is
  // kill percentage, ships, production, so the three checks that draw must keep their order.
  RandomSource same(7);
  for (int p = 3; p <= 40; ++p) {
    SCOPED_TRACE(p);
    const Planet& neutral = game.state.planets[static_cast<std::size_t>(p)];
    EXPECT_EQ(neutral.owner, 0);
    EXPECT_EQ(neutral.shipsAtTurnStart, 0);
    // randomInt gives 1 to 30 here, so the result lies between 20 and 49.
    EXPECT_EQ(neutral.killPercent, randomInt(same, 30) + 19);
    EXPECT_EQ(neutral.ships, randomInt(same, 10));
    // Taking 1 from a draw of 1 to 11 makes a production of 0 possible.
    EXPECT_EQ(neutral.production, randomInt(same, 11) - 1);
    EXPECT_GE(neutral.killPercent, 20);
    EXPECT_LE(neutral.killPercent, 49);
    EXPECT_GE(neutral.ships, 1);
    EXPECT_LE(neutral.ships, 10);
    EXPECT_GE(neutral.production, 0);
    EXPECT_LE(neutral.production, 10);
  }
}

TEST_F(SetupDialogueTest, OnlyHomePlanetsLeaveTheRandomSourceUntouched) {
  // 5 planets for 7 players become 7, all of them homes with fixed values, so there is no neutral
  // planet to draw for.
  fe.type("7\r5\r5\rc\r1\r2\r3\r4\r5\r6\r7\r");
  setupDialogue(game);
  EXPECT_TRUE(hasDrawn(0));
  EXPECT_EQ(game.state.planets[7].owner, 7);
}

}  // namespace
}  // namespace starwrest
