/*
 * Checks that a saved game is written in a fixed text form, read back, and refused when it breaks
 * the format or the rules of the game. Most tests share one stored file of the small game: they
 * replace single lines in it by number and read the result. Reading starts from another game,
 * which supplies what the file does not hold, and gives either a whole game or none. Random games
 * go through a save and a load as well, where integers must match exactly and fractions to seven
 * digits.
 */
#include "turn/SaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "support/SmallGame.h"

namespace starwrest {
namespace {

using testing::smallGame;
using testing::testDataFile;

// The text with line `number` (counting from 1) replaced.
std::string withLine(const std::string& text, int number, const std::string& content) {
  std::size_t start = 0;
  // Lines end in two characters, hence the + 2. `number` must exist in the text: a failed search
  // would wrap round to position 1 and replace the wrong line.
  for (int i = 1; i < number; ++i) start = text.find("\r\n", start) + 2;
  const std::size_t end = text.find("\r\n", start);
  return text.substr(0, start) + content + text.substr(end);
}

// Line numbers in the small game's file.
constexpr int gridLine(int x, int y) { return 10 + x * 17 + y; }
constexpr int playerLine(int p, int field) { return 299 + (p - 1) * 11 + field; }  // field 0 = name
// Seven lines a planet, in the order of its initialiser: planetLine(3, 5) = 321 + 14 + 5 = 340 is
// the x of planet 3.
constexpr int planetLine(int i, int field) { return 321 + (i - 1) * 7 + field; }
// Five lines a fleet: fleetLine(2, 4) = 342 + 5 + 4 = 351 is the distance of the last fleet and
// the last line of the file.
constexpr int fleetLine(int f, int field) { return 342 + (f - 1) * 5 + field; }

TEST(SaveFile, SmallGameWritesTheExactBytes) {
  const std::string golden = testDataFile("turn/SMALLKDX");
  // 351 lines in all. A data file that cannot be read comes back as empty text and stops the test
  // here, before the long comparison.
  ASSERT_EQ(std::count(golden.begin(), golden.end(), '\n'), 9 + 289 + 2 * 11 + 3 * 7 + 2 * 5);
  EXPECT_EQ(savedGameText(smallGame()), golden);
}

TEST(SaveFile, SmallGameReadsBackWithItsNames) {
  GameState other = initialGameState();
  other.players[1].fullName = "Typed at start";
  other.tickerText = "scrolling";
  // Row 7 lies past the two fleets of the file, so the reader has to leave it as it is.
  other.fleets[7] = {1, 1, 1, 1, 9};
  const auto loaded = readSavedGame(testDataFile("turn/SMALLKDX"), other);
  ASSERT_TRUE(loaded);

  GameState expected = smallGame();
  expected.players[2].shortName = "";  // a line of blanks reads as an empty name
  expected.players[1].fullName = "Typed at start";  // not in the file: kept
  expected.tickerText = "scrolling";
  expected.fleets[7] = {1, 1, 1, 1, 9};
  EXPECT_EQ(loaded->players[1].shortName, "Ann  ");
  EXPECT_TRUE(*loaded == expected);
}

TEST(SaveFile, TheReaderTakesEveryFormOfTheFormat) {
  const std::string golden = testDataFile("turn/SMALLKDX");
  const struct {
    const char* what;
    std::string text;
    float lastTurn;
  } cases[] = {
      {"empty line is 0", withLine(golden, 4, ""), 0},
      {"blanks only are 0", withLine(golden, 4, "   "), 0},
      {"leading blanks, no trailing", withLine(golden, 4, "    7"), 7},
      {"exponent form", withLine(golden, 4, " 1.25E+01 "), 12.5f},
      {"D exponent and sign", withLine(golden, 4, "-2D1"), -20},
      {"LF only", [&] {
         std::string text = golden;
         std::erase(text, '\r');
         return text;
       }(), 12.5f},
      {"CR only", [&] {
         std::string text = golden;
         std::erase(text, '\n');
         return text;
       }(), 12.5f},
      {"no line end at the end", golden.substr(0, golden.size() - 2), 12.5f},
      {"more lines after the game", golden + " 99 \r\ntrailing\r\n", 12.5f},
  };
  for (const auto& c : cases) {
    const auto loaded = readSavedGame(c.text, initialGameState());
    ASSERT_TRUE(loaded) << c.what;
    EXPECT_EQ(loaded->lastTurn, c.lastTurn) << c.what;
    // This distance is the last line of the game, so a line lost or gained on the way would show
    // here.
    EXPECT_EQ(loaded->fleets[2].distanceLeft, -0.0001f) << c.what;
  }
}

TEST(SaveFile, RefusedFilesLeaveTheGameAsItWas) {
  const std::string golden = testDataFile("turn/SMALLKDX");
  // Several cases lean on the small game's numbers. A distance of 2 for fleet 2 exceeds the 1.9999
  // of fleet 1, and distances must not rise down the table. Planet 3 moved to (2, 5) meets planet
  // 1, and a 2 in that grid cell names a planet that stands at (16, 1). Clearing the owners of
  // planets 1 and 2 leaves no owner at all, as planet 3 is neutral already. 1E+39 is well formed
  // but exceeds the largest float, about 3.4E+38.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty file", ""},
      {"too short", golden.substr(0, golden.size() - 8)},
      {"header only", golden.substr(0, 40)},
      {"text in a number line", withLine(golden, 1, "three")},
      {"letters after the number", withLine(golden, 1, " 3x")},
      {"second number on the line", withLine(golden, 1, " 3 4")},
      {"a sign alone", withLine(golden, 7, "-")},
      {"a point alone", withLine(golden, 7, " .")},
      {"one player", withLine(golden, 5, " 1 ")},
      {"eight players", withLine(golden, 5, " 8 ")},
      {"one planet", withLine(golden, 6, " 1 ")},
      {"41 planets", withLine(golden, 6, " 41 ")},
      {"negative fleet count", withLine(golden, 3, "-1 ")},
      {"201 fleets", withLine(golden, 3, " 201 ")},
      {"turn with a fraction", withLine(golden, 1, " 2.5 ")},
      {"colour mode 2", withLine(golden, 2, " 2 ")},
      {"ticker 0.5", withLine(golden, 8, " .5 ")},
      {"infinite last turn", withLine(golden, 4, " 1E+400 ")},
      {"last turn beyond single precision", withLine(golden, 4, " 1E+39 ")},
      {"infinite score", withLine(golden, playerLine(1, 7), " 1E+999 ")},
      {"ranked player 3 of 2", withLine(golden, playerLine(1, 8), " 3 ")},
      {"planet count with a fraction", withLine(golden, playerLine(2, 1), " 1.5 ")},
      {"planet owner 3 of 2", withLine(golden, planetLine(3, 1), " 3 ")},
      {"negative planet owner", withLine(golden, planetLine(3, 1), "-1 ")},
      {"negative ships on a planet", withLine(golden, planetLine(1, 3), "-1 ")},
      {"kill percentage 0", withLine(golden, planetLine(3, 2), " 0 ")},
      {"negative production", withLine(golden, planetLine(3, 4), "-2 ")},
      {"map x 0", withLine(golden, planetLine(1, 5), " 0 ")},
      {"map y 17", withLine(golden, planetLine(1, 6), " 17 ")},
      {"two planets on one cell", withLine(withLine(golden, planetLine(3, 5), " 2 "), planetLine(3, 6), " 5 ")},
      {"grid names a planet elsewhere", withLine(golden, gridLine(2, 5), " 2 ")},
      {"grid holds an extra planet", withLine(golden, gridLine(4, 4), " 3 ")},
      {"grid edge not empty", withLine(golden, gridLine(0, 0), " 1 ")},
      {"grid value above planet count", withLine(golden, gridLine(2, 5), " 4 ")},
      {"fleet to planet 0", withLine(golden, fleetLine(1, 0), " 0 ")},
      {"fleet to planet 4 of 3", withLine(golden, fleetLine(1, 0), " 4 ")},
      {"fleet owner 3 of 2", withLine(golden, fleetLine(1, 1), " 3 ")},
      {"negative fleet ships", withLine(golden, fleetLine(2, 2), "-5 ")},
      {"fleet kill percentage 0", withLine(golden, fleetLine(2, 3), " 0 ")},
      {"fleets out of order", withLine(golden, fleetLine(2, 4), " 2 ")},
      {"fleet beyond the sentinel", withLine(golden, fleetLine(1, 4), " 150 ")},
      {"fleet owned by nobody", withLine(golden, fleetLine(1, 1), " 0 ")},
      {"fleet of no ships", withLine(golden, fleetLine(2, 2), " 0 ")},
      {"short name of six characters", withLine(golden, playerLine(1, 0), "Annie ")},
      {"short name of a thousand characters", withLine(golden, playerLine(2, 0), std::string(1000, 'x'))},
      {"ships beyond seven digits", withLine(golden, planetLine(1, 3), " 10000000 ")},
      {"turn written as 1.677722E+07", withLine(golden, 1, " 1.677722E+07 ")},
      {"nobody owns a planet",
       withLine(withLine(golden, planetLine(1, 1), " 0 "), planetLine(2, 1), " 0 ")},
  };
  for (const auto& c : cases) {
    GameState state = smallGame();
    // Set apart from the file, whose turn is 3 and whose first name is Ann, so that a load given
    // up halfway would show.
    state.turn = 9;
    state.players[1].shortName = "Bob  ";
    const GameState before = state;
    EXPECT_FALSE(loadSavedGameText(state, c.text)) << c.what;
    EXPECT_TRUE(state == before) << c.what;
  }
}

// Values at the edges of what the reader takes: saved again, the file loads
// back to exactly the game it was read from.
TEST(SaveFile, EdgeValuesSaveAgainUnchanged) {
  const std::string golden = testDataFile("turn/SMALLKDX");
  // 3.4028235E+38 is the largest finite float and 1.4E-45 the smallest above zero. 9999999 is the
  // most that seven digits can hold; a planet with one ship more is among the refused files.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"largest turn", withLine(golden, 1, " 9999999 ")},
      {"largest ship count", withLine(golden, planetLine(1, 3), " 9999999 ")},
      {"largest fleet", withLine(golden, fleetLine(1, 2), " 9999999 ")},
      {"largest last turn", withLine(golden, 4, " 3.4028235E+38 ")},
      {"lowest last turn", withLine(golden, 4, "-3.4028235E+38 ")},
      {"last turn with nine digits", withLine(golden, 4, " 16777215 ")},
      {"smallest score", withLine(golden, playerLine(1, 7), " 1.4E-45 ")},
      {"score with nine digits", withLine(golden, playerLine(1, 7), " 1234.56789 ")},
      {"five-character name", withLine(golden, playerLine(1, 0), "Annie")},
  };
  for (const auto& c : cases) {
    const auto loaded = readSavedGame(c.text, initialGameState());
    ASSERT_TRUE(loaded) << c.what;
    const std::string saved = savedGameText(*loaded);
    const auto again = readSavedGame(saved, initialGameState());
    // Not to be taken for granted: rounded to seven digits, 3.4028235E+38 would become
    // 3.402824E+38, which no longer fits a float. The comparisons start from this second reading,
    // since the first save may round a value such as 1234.56789; from then on text and game must
    // repeat exactly.
    ASSERT_TRUE(again) << c.what;
    EXPECT_EQ(savedGameText(*again), saved) << c.what;
    const auto third = readSavedGame(savedGameText(*again), initialGameState());
    ASSERT_TRUE(third) << c.what;
    EXPECT_TRUE(*third == *again) << c.what;
  }
}

// A playable game with random counts, cells, values and fractions.
GameState randomGame(std::mt19937& engine) {
  // Both ends of the range can occur.
  auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); };
  auto real = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(engine); };
  GameState state = initialGameState();
  state.turn = uniform(1, 500);
  state.lastTurn = real(-5, 900);
  state.colourMode = uniform(0, 1);
  state.tickerEnabled = uniform(0, 1);
  state.reservedA = real(-1e9f, 1e9f);
  state.reservedB = real(-1e-6f, 1e-6f);
  state.playerCount = uniform(2, kMaxPlayers);
  // At least one planet for each player, because planets 1 to playerCount are handed out below as
  // one home each.
  state.planetCount = uniform(state.playerCount, kMaxPlanets);
  state.fleetCount = uniform(0, kMaxFleets);
  for (int p = 1; p <= state.playerCount; ++p) {
    std::string name;
    // Codes from 33 up leave out the blank, 32: a name made of blanks would read back as empty and
    // fail the comparison.
    for (int c = 0, length = uniform(1, 5); c < length; ++c) name.push_back(static_cast<char>(uniform(33, 254)));
    // Pads to exactly five characters: a name of two grows to six and is cut back to the name and
    // three blanks.
    state.players[p].shortName = (name + "    ").substr(0, 5);
    for (int column = 0; column < kStatColumns; ++column) state.stats[p][column] = static_cast<float>(uniform(0, 900));
    state.stats[p][kScore] = real(0, 5000);
    // The reader refuses a ranked player above playerCount, so the value has to stay within the
    // game.
    state.stats[p][kRankedPlayer] = static_cast<float>(uniform(1, state.playerCount));
    state.stats[p][kRankedScore] = real(0, 5000);
  }
  std::vector<std::pair<int, int>> cells;
  for (int x = 1; x <= kMapSize; ++x) {
    for (int y = 1; y <= kMapSize; ++y) cells.emplace_back(x, y);
  }
  // Dealing from a shuffled list gives each planet a cell of its own. Index 0 goes unused, since
  // planets count from 1.
  std::shuffle(cells.begin(), cells.end(), engine);
  for (int i = 1; i <= state.planetCount; ++i) {
    const auto [x, y] = cells[static_cast<std::size_t>(i)];
    state.planets[i] = {uniform(0, 3000), i <= state.playerCount ? i : uniform(0, state.playerCount),
                        uniform(1, 80),   uniform(0, 3000), uniform(0, 20), x, y};
    state.occupancyGrid[x][y] = i;
  }
  std::vector<float> distances;
  // 21.3 lies just above the longest way across the 16 x 16 map, the square root of 450 or about
  // 21.2.
  for (int f = 0; f < state.fleetCount; ++f) distances.push_back(real(-0.0001f, 21.3f));
  // Sorting through reverse iterators puts the largest first, the order the reader demands.
  std::sort(distances.rbegin(), distances.rend());
  for (int f = 1; f <= state.fleetCount; ++f) {
    state.fleets[f] = {uniform(1, state.planetCount), uniform(1, state.playerCount), uniform(1, 9999), uniform(1, 80),
                       distances[static_cast<std::size_t>(f - 1)]};
  }
  return state;
}

void expectSevenDigits(float loaded, float saved, const std::string& what) {
  // Rounding to seven digits moves a value by at most half a unit of the last one, which is
  // largest in proportion for numbers starting with 1: 0.0000005 on 1.000000, or 5e-7. For 900 the
  // limit is 0.00045. The tiny constant keeps the limit above zero when the saved value is 0.
  EXPECT_LE(std::fabs(loaded - saved), 5e-7f * std::fabs(saved) + 1e-30f) << what << ": " << saved;
}

TEST(SaveFile, RandomGamesComeBackToSevenDigits) {
  // The fixed seed repeats the same games on each run with the same standard library, and `round`
  // tells which one failed.
  std::mt19937 engine(20240611);
  for (int round = 0; round < 200; ++round) {
    const GameState saved = randomGame(engine);
    const auto loaded = readSavedGame(savedGameText(saved), initialGameState());
    ASSERT_TRUE(loaded) << "round " << round;
    EXPECT_EQ(loaded->turn, saved.turn);
    EXPECT_EQ(loaded->playerCount, saved.playerCount);
    EXPECT_EQ(loaded->planetCount, saved.planetCount);
    EXPECT_EQ(loaded->fleetCount, saved.fleetCount);
    EXPECT_EQ(loaded->colourMode, saved.colourMode);
    EXPECT_EQ(loaded->tickerEnabled, saved.tickerEnabled);
    EXPECT_EQ(loaded->occupancyGrid, saved.occupancyGrid);
    // Takes in the rows past planetCount too; both games have those from initialGameState().
    EXPECT_EQ(loaded->planets, saved.planets);
    expectSevenDigits(loaded->lastTurn, saved.lastTurn, "lastTurn");
    expectSevenDigits(loaded->reservedA, saved.reservedA, "reservedA");
    expectSevenDigits(loaded->reservedB, saved.reservedB, "reservedB");
    for (int p = 1; p <= saved.playerCount; ++p) {
      EXPECT_EQ(loaded->players[p].shortName, saved.players[p].shortName);
      for (int column = 0; column < kStatColumns; ++column) {
        expectSevenDigits(loaded->stats[p][column], saved.stats[p][column], "stats");
      }
    }
    for (int f = 1; f <= saved.fleetCount; ++f) {
      const Fleet& a = loaded->fleets[f];
      const Fleet& b = saved.fleets[f];
      // The integers are compared exactly and in one go; the distance is left out because it may
      // be rounded.
      EXPECT_EQ(std::tie(a.destination, a.owner, a.ships, a.killPercent),
                std::tie(b.destination, b.owner, b.ships, b.killPercent));
      expectSevenDigits(a.distanceLeft, b.distanceLeft, "distanceLeft");
    }
  }
}

}  // namespace
}  // namespace starwrest
