/*
 * Drives the entry of orders with scripted keys and checks what it leaves behind: outcome, beeps,
 * tones, fleets, ships and screen. A script is queued on the headless front end first, then the
 * entry reads it until it returns or the keys run out. A table of cases walks through the source,
 * the destination and up to four digits; a refused key costs a beep and the line begun, while an
 * ignored one changes nothing. The box tests let the script run dry on purpose, so that the screen
 * can be read in the middle of an order.
 */
#include "turn/MoveEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Keys.h"
#include "support/ScreenText.h"
#include "support/SmallGalaxy.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using testing::rowText;

const std::vector<HeadlessFrontend::Tone> kDoneChime = {{2000, 1}, {2600, 1}};

std::vector<HeadlessFrontend::Tone> backChime() {
  std::vector<HeadlessFrontend::Tone> tones;
  // Both ends are included: 21 rising tones, from 2000 to 3000 in steps of 50.
  for (int hertz = 2000; hertz <= 3000; hertz += 50) tones.push_back({static_cast<double>(hertz), 1});
  return tones;
}

// Three players on 30 planets. Player 1 owns A (20 ships) and "1" (planet 27,
// 5 ships); B is player 2's home; C and the rest are neutral. "4" is planet 30,
// "5" would be planet 31, beyond the galaxy.
class MoveEntryTest : public ::testing::Test, protected testing::TestGame<> {
 protected:
  MoveEntryTest() : TestGame(1) {
    testing::setUpGalaxy(game.state, 3, 30);
    game.state.planets[1].ships = 20;
    game.state.planets[27].owner = 1;
    game.state.planets[27].ships = 5;
  }
  Planet& planet(int p) { return game.state.planets[static_cast<std::size_t>(p)]; }
};

struct KeyCase {
  const char* name;
  int player;
  std::string keys;  // the whole script; every key must be used
  // Counts refused keys; an ignored key must add none.
  int beeps;
  int shipsSent;     // 0: no fleet
  // Also set when no fleet is expected, because the test then checks that this planet kept its
  // ships.
  int source;
  EntryOutcome outcome;
};

class CommandLineKeys : public MoveEntryTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CommandLineKeys, BeepFleetAndOutcome) {
  const KeyCase& c = GetParam();
  fe.type(c.keys);
  const int shipsBefore = planet(c.source).ships;
  EXPECT_EQ(enterOrders(game, c.player), c.outcome);
  // Catches an entry that ends too early; one that ends too late asks for a key that is not there
  // and throws.
  EXPECT_FALSE(fe.keysLeft());
  EXPECT_EQ(fe.beeps, c.beeps);
  EXPECT_EQ(game.state.fleetCount, c.shipsSent > 0 ? 1 : 0);
  EXPECT_EQ(planet(c.source).ships, shipsBefore - c.shipsSent);
  if (c.shipsSent > 0) {
    EXPECT_EQ(game.state.fleets[1].ships, c.shipsSent);
    EXPECT_EQ(game.state.fleets[1].owner, c.player);
  }
}

// Joined to the scripts at run time: within one literal a hex escape takes in the hex digits that
// follow, so "\x1b8" would be read as a single character.
const char kEsc[] = "\x1b";

// In "ac5\r\r" a is the source, c the destination and 5 the ships; the first Return launches and
// the second, on a fresh line, ends the entry. "ac21\r\r" also needs two, because the first is
// refused for asking more than the 20 ships there. "a5\r" needs one: 5 would be planet 31, so the
// destination is refused at once and the line starts again at the source. The name becomes part of
// the test's name, so it must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    States, CommandLineKeys,
    ::testing::Values(
        // FROM
        KeyCase{"ReturnEndsEntry", 1, "\r", 0, 0, 1, EntryOutcome::Done},
        KeyCase{"BackspaceForPlayerOneRefused", 1, "\b\r", 1, 0, 1, EntryOutcome::Done},
        KeyCase{"BackspaceStepsBack", 2, "\b", 0, 0, 2, EntryOutcome::Back},
        KeyCase{"OtherPlayersPlanetRefused", 1, "b\r", 1, 0, 1, EntryOutcome::Done},
        KeyCase{"NeutralPlanetRefused", 1, "c\r", 1, 0, 1, EntryOutcome::Done},
        KeyCase{"PlanetBeyondGalaxyRefused", 1, "5\r", 1, 0, 1, EntryOutcome::Done},
        KeyCase{"NonLabelIgnoredAtFrom", 1, "?\x01!ac5\r\r", 0, 5, 1, EntryOutcome::Done},
        KeyCase{"CapitalAndSmallSame", 1, "Ac5\r\r", 0, 5, 1, EntryOutcome::Done},
        KeyCase{"DigitNamesPlanet27", 1, "1c5\r\r", 0, 5, 27, EntryOutcome::Done},
        // ESC, then item 8 of the menu: back to a fresh line at every field
        KeyCase{"EscapeAtFrom", 1, std::string(kEsc) + "8\r", 0, 0, 1, EntryOutcome::Done},
        KeyCase{"EscapeAtTo", 1, std::string("a") + kEsc + "8\r", 0, 0, 1, EntryOutcome::Done},
        KeyCase{"EscapeAtDigits", 1, std::string("ac5") + kEsc + "8\r", 0, 0, 1, EntryOutcome::Done},
        KeyCase{"EscapeWhenFull", 1, std::string("ac0005") + kEsc + "8\r", 0, 0, 1, EntryOutcome::Done},
        KeyCase{"OrderAfterMenu", 1, std::string("ac") + kEsc + "8ac5\r\r", 0, 5, 1, EntryOutcome::Done},
        // TO
        KeyCase{"ReturnIgnoredAtTo", 1, "a\rc5\r\r", 0, 5, 1, EntryOutcome::Done},
        KeyCase{"BackspaceAtToRefused", 1, "a\b\r", 1, 0, 1, EntryOutcome::Done},
        KeyCase{"DestinationBeyondGalaxyRefused", 1, "a5\r", 1, 0, 1, EntryOutcome::Done},
        KeyCase{"AnyPlanetOfGalaxyIsDestination", 1, "a45\r\r", 0, 5, 1, EntryOutcome::Done},
        KeyCase{"OwnSourceIsDestination", 1, "aa5\r\r", 0, 5, 1, EntryOutcome::Done},
        KeyCase{"BackspaceForPlayerTwoAtToRefused", 2, "b\b\r", 1, 0, 2, EntryOutcome::Done},
        // DIGIT 1
        KeyCase{"ReturnAtFirstDigitRefused", 1, "ac\r\r", 1, 0, 1, EntryOutcome::Done},
        KeyCase{"BackspaceAtFirstDigitRefused", 1, "ac\b\r", 1, 0, 1, EntryOutcome::Done},
        KeyCase{"LetterIgnoredAtDigits", 1, "acx5y\r\r", 0, 5, 1, EntryOutcome::Done},
        // DIGIT 2..4
        KeyCase{"LeadingZerosAllowed", 1, "ac005\r\r", 0, 5, 1, EntryOutcome::Done},
        KeyCase{"ZeroShipsRefused", 1, "ac0\r\r", 1, 0, 1, EntryOutcome::Done},
        KeyCase{"MoreThanPlanetHoldsRefused", 1, "ac21\r\r", 1, 0, 1, EntryOutcome::Done},
        KeyCase{"AllShipsOfPlanet", 1, "ac20\r\r", 0, 20, 1, EntryOutcome::Done},
        KeyCase{"BackspaceAtLaterDigitRefused", 1, "ac5\b\r", 1, 0, 1, EntryOutcome::Done},
        // FULL
        KeyCase{"FourDigitsLaunch", 1, "ac0012\r\r", 0, 12, 1, EntryOutcome::Done},
        KeyCase{"FifthDigitRefused", 1, "ac00001\r", 1, 0, 1, EntryOutcome::Done},
        KeyCase{"BackspaceWhenFullRefused", 1, "ac0005\b\r", 1, 0, 1, EntryOutcome::Done},
        KeyCase{"LetterIgnoredWhenFull", 1, "ac0005x\r\r", 0, 5, 1, EntryOutcome::Done}),
    [](const ::testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

TEST_F(MoveEntryTest, ChimesOfDoneAndBack) {
  fe.type("\r");
  enterOrders(game, 1);
  EXPECT_EQ(fe.tones, kDoneChime);
  fe.tones.clear();
  fe.type("\b");
  enterOrders(game, 3);
  EXPECT_EQ(fe.tones, backChime());
}

TEST_F(MoveEntryTest, ArrowKeysAreIgnored) {
  // Arrows stand before the source, the destination and the number, and after its digit. Without
  // them the script is ac7 and two Returns.
  for (const Key& key : {keys::kUp, keys::kDown, keys::kLeft, Key("a"), keys::kRight, Key("c"), keys::kUp, Key("7"),
                         keys::kDown, Key("\r"), Key("\r")}) {
    fe.pushKey(key);
  }
  EXPECT_EQ(enterOrders(game, 1), EntryOutcome::Done);
  EXPECT_EQ(fe.beeps, 0);
  EXPECT_EQ(game.state.fleets[1].ships, 7);
}

TEST_F(MoveEntryTest, SecondOrderFromEmptiedPlanetRefused) {
  // The first order takes all 20 ships, so the second asks for 1 of 0 and is refused at its
  // Return.
  fe.type("ac20\rac1\r\r");
  enterOrders(game, 1);
  EXPECT_EQ(game.state.fleetCount, 1);
  EXPECT_EQ(planet(1).ships, 0);
  EXPECT_EQ(fe.beeps, 1);
}

TEST_F(MoveEntryTest, SeveralOrdersInOneEntry) {
  // Sends 3 and 4 ships from A and 2 from planet 27, which leaves 20 - 7 = 13 and 5 - 2 = 3.
  fe.type("ab3\r1c2\rac4\r\r");
  enterOrders(game, 1);
  EXPECT_EQ(game.state.fleetCount, 3);
  EXPECT_EQ(planet(1).ships, 13);
  EXPECT_EQ(planet(27).ships, 3);
}

TEST_F(MoveEntryTest, FullFleetTableRefusesLaunch) {
  // Raises the count without filling the rows, so the refusal has to rest on the count.
  game.state.fleetCount = kMaxFleets;
  fe.type("ac5\r\r");
  enterOrders(game, 1);
  EXPECT_EQ(fe.beeps, 1);
  EXPECT_EQ(game.state.fleetCount, kMaxFleets);
  EXPECT_EQ(planet(1).ships, 20);
}

TEST_F(MoveEntryTest, PlayerOutOfGameGetsNoEntry) {
  // A score of 0 puts player 2 out of the game; the queued Return must then stay unread.
  game.state.stats[2][kScore] = 0;
  const TextScreen before = console.screen();
  fe.type("\r");
  EXPECT_EQ(enterOrders(game, 2), EntryOutcome::Done);
  EXPECT_EQ(enterOrders(game, 4), EntryOutcome::Done);  // above playerCount, as after loading a smaller game
  EXPECT_TRUE(fe.keysLeft());
  EXPECT_TRUE(fe.tones.empty());
  EXPECT_EQ(console.screen().cells, before.cells);
}

class CommandBoxTest : public MoveEntryTest {
 protected:
  // Runs the entry of player 2 on the scripted keys and stops when they run out.
  void enterUntilKeysRunOut(const std::string& keys) {
    game.state.turn = 3;
    fe.type(keys);
    // The front end throws when it is asked for a key it does not have. That leaves the screen as
    // it stood at that moment, with the order unfinished.
    EXPECT_THROW(enterOrders(game, 2), KeysExhausted);
  }
  std::string line(int row) { return rowText(console.screen(), row, 47, 80); }
};

TEST_F(CommandBoxTest, FreshLineShowsTurnPlayerAndFrom) {
  enterUntilKeysRunOut("");
  EXPECT_EQ(line(20), "╔════════════════════════════════╗");
  EXPECT_EQ(line(21), "║ Turn # 3 / 20           Plr2   ║");
  EXPECT_EQ(line(22), "║                                ║");
  EXPECT_EQ(line(23), "║ From :                         ║");
  EXPECT_EQ(line(24), "╚════════════════════════════════╝");
  // 14 columns are read for 13 characters, so trailing blanks are dropped from the text; the next
  // check shows that column 62 is indeed blank.
  EXPECT_EQ(rowText(console.screen(), 21, 49, 62), "Turn # 3 / 20");
  EXPECT_EQ(cell(21, 62).character, ' ');
  EXPECT_EQ(cell(20, 47).attribute, 0x4F);
  EXPECT_EQ(cell(21, 49).attribute, 0x4E);  // yellow on red
  EXPECT_EQ(cell(21, 73).attribute, 0x4E);
  EXPECT_EQ(cell(23, 49).attribute, 0x4F);  // white on red
}

TEST_F(CommandBoxTest, LabelsFollowTheOrderButNotTheKeys) {
  enterUntilKeysRunOut("b");
  EXPECT_EQ(line(23), "║ From :  To :                   ║");
  enterUntilKeysRunOut("bc");
  EXPECT_EQ(line(23), "║ From :  To :  Number :         ║");
  // The columns where "To" and "Number" begin.
  EXPECT_EQ(cell(23, 57).attribute, 0x4F);
  EXPECT_EQ(cell(23, 63).attribute, 0x4F);
  enterUntilKeysRunOut("bc4");
  EXPECT_EQ(line(23), "║ From :  To :  Number :         ║");
}

TEST_F(CommandBoxTest, LaunchRedrawsFreshLine) {
  enterUntilKeysRunOut("bc4\r");
  EXPECT_EQ(game.state.fleetCount, 1);
  EXPECT_EQ(line(23), "║ From :                         ║");
}

TEST_F(CommandBoxTest, MenuLeavesPlanetTableAndFreshLine) {
  // The literals are joined only after the escape has been read, so 8 stays a key of its own. The
  // order begun with bc is dropped without a beep.
  enterUntilKeysRunOut("bc\x1b" "8");
  EXPECT_EQ(rowText(console.screen(), 2, 1, 40), "║P Ship Pr %% Owner  P Ship Pr %% Owner║");
  EXPECT_EQ(line(23), "║ From :                         ║");
  EXPECT_EQ(fe.beeps, 0);
}

TEST_F(CommandBoxTest, FractionalLastTurnShown) {
  game.state.lastTurn = 12.5f;
  enterUntilKeysRunOut("");
  EXPECT_EQ(rowText(console.screen(), 21, 49, 64), "Turn # 3 / 12.5");
}

}  // namespace
}  // namespace starwrest
