/*
 * Plays small scripts through the screen script engine and checks what they leave behind: text and
 * attributes on the screen, beeps, used keys and the answer. Most scripts go through a helper that
 * queues the keys, wraps the script in a label and an end marker, and plays it. The screen is
 * filled with dots first, so a cell that the script should leave alone can be told from one
 * painted blank. The last test runs two screens from one store to show that the position carries
 * over but colours and rows do not.
 */
#include "screen/ScreenScript.h"

#include <gtest/gtest.h>

#include "support/ScreenText.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

// The text is compared from the given cell on, and the attribute must hold for each of its
// characters.
struct ExpectedText {
  int row;
  int column;
  std::string text;
  std::uint8_t attribute;
};

// One script with the keys it is given and what it must leave behind. The answer goes in as
// "before", so any other expected value means that the script replaced it.
struct EngineCase {
  const char* what;
  std::string script;
  std::string keys;
  std::vector<ExpectedText> cells;
  int beeps;
  std::string answer;
};

// Ends in a comma and a blank, as in "L1", "L2", so that the end marker can be appended directly.
std::string numberedLines(int count) {
  std::string script;
  for (int i = 1; i <= count; ++i) script += "\"L" + std::to_string(i) + "\", ";
  return script;
}

class ScreenScriptTest : public ::testing::Test, protected testing::TestGame<> {
 protected:
  ScreenScriptTest() : TestGame(1) {}

  // Dots everywhere, so that every cell the script leaves alone shows.
  void SetUp() override { console.screen().cells.fill(Cell{'.', 0x07}); }

  // The answer is taken by value, handed on for the script to change, and returned as it stands
  // afterwards; scripts without an inkey give back what went in.
  std::string play(const std::string& script, const std::string& keys, std::string answer) {
    for (char key : keys) fe.pushKey(Key(1, key), std::chrono::milliseconds(1));
    ScriptStore store = ScriptStore::parse("screen:\n" + script + "\"END OF SCREEN\"\n");
    playScreen(game, store, "screen", answer);
    return answer;
  }

  std::string textAt(int row, int column, std::size_t length) const {
    return testing::cellText(console.screen(), row, column, length);
  }
};

TEST_F(ScreenScriptTest, PlaysCommandsAndTextLines) {
  // The colour of text lines until a script sets another: 15 on 1, or 1 * 16 + 15.
  const std::uint8_t white = 0x1F;
  // A fade and text lines use separate colours: "fade", 2, 4 clears the screen to 4 * 16 + 2 =
  // 0x42, yet the line after it is still written in 0x1F and on row 2, because a fade does not
  // reset the row.
  const EngineCase cases[] = {
      {"the 26th line wraps to row 1 with a beep", numberedLines(26), "",
       {{1, 1, "L26", white}, {2, 1, "L2", white}, {2, 3, ".", 0x07}, {25, 1, "L25", white}}, 1, "before"},
      {"locate 0 puts the next line on row 1 with a beep", R"("locate", 0, "A", )", "",
       {{1, 1, "A", white}, {1, 2, ".", 0x07}}, 1, "before"},
      {"locate 25 uses the last row, the line after it wraps", R"("locate", 25, "A", "B", )", "",
       {{25, 1, "A", white}, {1, 1, "B", white}, {24, 1, "..", 0x07}}, 1, "before"},
      {"a colour changes only the lines after it", R"("A", "color", 14, 1, "B", "color", 31, 9, "C", )", "",
       {{1, 1, "A", white}, {2, 1, "B", 0x1E}, {3, 1, "C", 0x9F}}, 0, "before"},
      {"a fade clears the screen and the next line goes below the last", R"("A", "fade", 2, 4, "B", )", "",
       {{1, 1, " ", 0x42}, {2, 1, "B", white}, {25, 80, " ", 0x42}}, 0, "before"},
      {"an empty line uses up its row and leaves it as it was", R"("A", "", "B", )", "",
       {{1, 1, "A", white}, {2, 1, "..", 0x07}, {3, 1, "B", white}}, 0, "before"},
      {"a line of 80 characters fills its row", "\"" + std::string(80, 'x') + "\", ", "",
       {{1, 80, "x", white}, {2, 1, ".", 0x07}}, 0, "before"},
      {"a pause waits for a key and draws nothing", R"("A", "pause", "B", )", "k",
       {{1, 1, "A", white}, {2, 1, "B", white}}, 0, "before"},
      {"inkey skips keys outside its set and hands back the upper-case key", R"("inkey", "YN", "A", )", "xn",
       {{1, 1, "A", white}}, 0, "N"},
  };
  for (const EngineCase& c : cases) {
    // The cases share one fixture, so the dots are filled in again by hand; otherwise text from
    // the case before could pass for this one's.
    SetUp();
    // The frontend's count would otherwise carry over from the case before.
    fe.beeps = 0;
    EXPECT_EQ(play(c.script, c.keys, "before"), c.answer) << c.what;
    for (const ExpectedText& cell : c.cells) {
      EXPECT_EQ(textAt(cell.row, cell.column, cell.text.size()), cell.text) << c.what;
      for (std::size_t i = 0; i < cell.text.size(); ++i) {
        EXPECT_EQ(console.screen().at(cell.row, cell.column + static_cast<int>(i)).attribute, cell.attribute) << c.what;
      }
    }
    EXPECT_EQ(fe.beeps, c.beeps) << c.what;
    // Skipped keys must be used up as well: for "xn" both the x and the n are gone.
    EXPECT_FALSE(fe.keysLeft()) << c.what;
  }
}

TEST_F(ScreenScriptTest, FadeSetsTheConsoleColoursAndColorDoesNot) {
  console.color(7, 0);
  // The colour of the script's lines is kept apart from the console's, which stays at 7 on 0.
  play(R"("color", 14, 2, "A", )", "", "");
  EXPECT_EQ(console.screen().foreground, 7);
  EXPECT_EQ(console.screen().background, 0);
  play(R"("fade", 14, 1, )", "", "");
  EXPECT_EQ(console.screen().foreground, 14);
  EXPECT_EQ(console.screen().background, 1);
}

TEST_F(ScreenScriptTest, EachCallStartsFreshAndStopsAfterItsScreen) {
  ScriptStore store = ScriptStore::parse(
      "one:\n\"color\", 12, 0, \"A\", \"END OF SCREEN\"\n"
      "two:\n\"B\", \"END OF SCREEN\"\n");
  std::string answer = "Y";
  store.restore("one");
  runScreenScript(game, store, answer);
  // Positions count items from 0. The first screen has five, its end marker included, so 5 is the
  // "B" of the second.
  EXPECT_EQ(store.position(), 5u);
  // Without a restore, this call goes on where the last one stopped.
  runScreenScript(game, store, answer);
  // The row starts again at 1, so B replaces the A written there; the colour is back at 0x1F
  // instead of the 12 on 0 of the first screen.
  EXPECT_EQ(textAt(1, 1, 1), "B");
  EXPECT_EQ(console.screen().at(1, 1).attribute, 0x1F);
  EXPECT_EQ(answer, "Y");
}

}  // namespace
}  // namespace starwrest
