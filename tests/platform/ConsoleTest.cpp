/*
 * Checks a console drawn on an 80 by 25 text screen, using a frontend whose keys are scripted and
 * whose clock the tests can read. Most tests queue keys first, then call the console, then read
 * back cells, cursor and attributes from its screen, since an input call takes its keys from that
 * queue. The table-driven question tests build a new frontend and console for each case and share
 * one helper that also checks the rows left behind. The last tests compare poll counts with the
 * arrival time of a key.
 */
#include "platform/Console.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "platform/headless/HeadlessFrontend.h"
#include "support/ScreenText.h"

namespace starwrest {
namespace {

using testing::rowText;

// Each reply typed stands after the question, and each refused one is
// followed by "Redo from start" on a line of its own.
void expectQuestionRows(const TextScreen& screen, const std::string& question, std::string typed, int redos) {
  int row = 1;
  for (int attempt = 0; attempt <= redos; ++attempt) {
    // Each attempt consumes one reply up to its return, so the typed text needs redos + 1 returns;
    // "1,2\r5\r" with one redo yields "1,2" and then "5".
    const auto end = typed.find('\r');
    std::string reply = typed.substr(0, end);
    typed.erase(0, end + 1);
    std::string shown = question + reply;
    // Row text comes back without trailing blanks, so the expected row loses them too: an empty
    // reply leaves "How many?" without its final space.
    shown.erase(shown.find_last_not_of(' ') + 1);
    EXPECT_EQ(rowText(screen, row++), shown) << reply;
    if (attempt < redos) {
      EXPECT_EQ(rowText(screen, row++), "Redo from start") << reply;
    }
  }
  // A blank row here shows that no further question or refusal was printed.
  EXPECT_EQ(rowText(screen, row), "");
}

// Types the reply on a console of its own, asks the question and checks the
// answer, that every key was taken and the rows the question left.
template <typename Ask, typename Answer>
void expectAnswer(Ask ask, const std::string& question, const char* typed, const Answer& answer, int redos) {
  HeadlessFrontend fe;
  Console con(fe);
  fe.type(typed);
  EXPECT_EQ(ask(con), answer) << typed;
  EXPECT_FALSE(fe.keysLeft()) << typed;
  expectQuestionRows(con.screen(), question, typed, redos);
}

// The order of the members matters: the console is built on the frontend, and the screen reference
// is taken from the console.
struct ConsoleTest : ::testing::Test {
  HeadlessFrontend frontend;
  Console console{frontend};
  TextScreen& screen = console.screen();
};

TEST_F(ConsoleTest, PrintWrapsAfterColumn80) {
  console.locate(3, 79);
  console.print("abc");
  EXPECT_EQ(rowText(screen, 3, 79, 80), "ab");
  EXPECT_EQ(screen.at(3, 80).character, 'b');
  EXPECT_EQ(screen.at(4, 1).character, 'c');
  EXPECT_EQ(screen.cursorRow, 4);
  EXPECT_EQ(screen.cursorColumn, 2);
}

TEST_F(ConsoleTest, FillingRow25ScrollsOnlyWhenMoreFollows) {
  console.locate(1, 1);
  console.print("top");
  console.locate(2, 1);
  console.print("second");
  console.locate(25, 1);
  // Exactly 80 characters fill the bottom row, and the scroll stays pending until the next
  // character, so "top" is still there.
  console.print(std::string(80, 'x'));
  EXPECT_EQ(rowText(screen, 1), "top");
  console.print("y");
  EXPECT_EQ(rowText(screen, 1), "second");
  EXPECT_EQ(rowText(screen, 24), std::string(80, 'x'));
  EXPECT_EQ(rowText(screen, 25), "y");
}

TEST_F(ConsoleTest, NewlineOnRow25ScrollsInTheCurrentColours) {
  console.locate(2, 1);
  console.print("second");
  console.color(15, 1);
  console.locate(25, 1);
  console.print("bottom");
  console.newline();
  EXPECT_EQ(rowText(screen, 1), "second");
  EXPECT_EQ(rowText(screen, 24), "bottom");
  EXPECT_EQ(rowText(screen, 25), "");
  // Column 40 was never printed on, so its attribute comes from the scroll's fill: background 1
  // times 16 plus foreground 15 is 0x1F.
  EXPECT_EQ(screen.at(25, 40).attribute, 0x1F);
  EXPECT_EQ(screen.cursorRow, 25);
  EXPECT_EQ(screen.cursorColumn, 1);
}

TEST_F(ConsoleTest, TabPadsToTheColumnOrStartsANewLine) {
  console.color(7, 4);
  console.locate(5, 3);
  console.print("ab");
  console.tab(10);
  EXPECT_EQ(screen.cursorColumn, 10);
  EXPECT_EQ(screen.at(5, 7), (Cell{' ', 0x47}));
  console.print("cd");
  // The cursor stands at column 12 after "cd", already past 5, so the tab moves to the next row
  // and pads there.
  console.tab(5);
  EXPECT_EQ(screen.cursorRow, 6);
  EXPECT_EQ(screen.cursorColumn, 5);
}

// Cleared cells take the current colours (the cursor on them shows in the
// foreground colour), but never the blink bit.
TEST_F(ConsoleTest, ClsFillsWithTheColoursAndPrintingUsesThem) {
  console.color(31, 2);
  console.cls();
  EXPECT_EQ(screen.at(25, 80), (Cell{' ', 0x2F}));
  console.locate(7, 7);
  console.color(14, 1);
  console.cls();
  EXPECT_EQ(screen.cursorRow, 1);
  EXPECT_EQ(screen.cursorColumn, 1);
  for (const Cell& cell : screen.cells) ASSERT_EQ(cell, (Cell{' ', 0x1E}));
  console.print("A");
  // Colour 31 is 15 plus the blink flag. The background stays 1 when left out, so the cell gets
  // 0x80 + 0x10 + 0x0F = 0x9F.
  console.color(31);
  console.print("B");
  console.color(2, 0, 1);
  console.print("C");
  EXPECT_EQ(screen.at(1, 1), (Cell{'A', 0x1E}));
  EXPECT_EQ(screen.at(1, 2), (Cell{'B', 0x9F}));
  EXPECT_EQ(screen.at(1, 3), (Cell{'C', 0x02}));
  EXPECT_EQ(screen.border, 1);
}

TEST_F(ConsoleTest, InputLineEchoesAndEdits) {
  console.color(11, 1);
  console.locate(4, 10);
  console.print("Name: ");
  // The first backspace finds an empty line and must not eat into the prompt.
  frontend.type("\bAB");
  // The left key neither moves the cursor nor edits: the backspace after it still removes B, which
  // gives "AC" rather than "CB".
  frontend.pushKey(keys::kLeft);
  frontend.type("\bC\r");
  EXPECT_EQ(console.inputLine(), "AC");
  EXPECT_EQ(rowText(screen, 4, 1, 18), "         Name: AC");
  EXPECT_EQ(screen.at(4, 17).attribute, 0x1B);
  EXPECT_EQ(screen.cursorRow, 5);
  EXPECT_EQ(screen.cursorColumn, 1);
}

// The cursor shows while the line is typed, and only then.
TEST(ConsoleCursor, ShowsWhileALineIsTyped) {
  struct CursorWatch : HeadlessFrontend {
    void present(const TextScreen& screen) override {
      HeadlessFrontend::present(screen);
      shown.push_back(screen.cursorVisible);
    }
    std::vector<bool> shown;
  } frontend;
  Console console(frontend);
  frontend.type("ab\r");
  console.print("x");
  console.present();
  console.inputLine();
  console.present();
  // Guards the indexing below: one present before the input, at least one during it and one after.
  ASSERT_GE(frontend.shown.size(), 3u);
  EXPECT_FALSE(frontend.shown.front());
  EXPECT_TRUE(frontend.shown[1]);
  EXPECT_FALSE(frontend.shown.back());
  EXPECT_FALSE(console.screen().cursorVisible);
}

TEST_F(ConsoleTest, InputLineBackspaceFollowsTheEchoWhenTheScreenScrolled) {
  console.locate(25, 79);
  // The c scrolls "ab" up to row 24. The two backspaces must then erase c on row 25 and b at the
  // end of row 24, where Z lands.
  frontend.type("abc\b\bZ\r");
  EXPECT_EQ(console.inputLine(), "aZ");
  EXPECT_EQ(rowText(screen, 24, 79, 80), "aZ");
  EXPECT_EQ(rowText(screen, 25), "");
}

TEST_F(ConsoleTest, NumberQuestion) {
  // An empty reply counts as 0, while a comma, trailing letters, quotes or a value beyond single
  // precision such as 1E39 cause a redo.
  const struct {
    const char* typed;
    double value;
    int redos;
  } cases[] = {
      {"12\r", 12, 0},          {"\r", 0, 0},          {"  7  \r", 7, 0},     {"-2.5\r", -2.5, 0},
      {"1.5E3\r", 1500, 0},     {"1,2\r5\r", 5, 1},    {"12abc\r3\r", 3, 1},  {"abc\rx\r\r", 0, 2},
      {"\"4\"\r4\r", 4, 1},     {"1E39\r9\r", 9, 1},
  };
  for (const auto& c : cases) {
    expectAnswer([](Console& con) { return con.inputNumber("How many"); }, "How many? ", c.typed, c.value, c.redos);
  }
}

TEST_F(ConsoleTest, TextQuestion) {
  // Leading blanks are dropped unless quoted, and quotes also protect a comma; text after the
  // closing quote is refused.
  const struct {
    const char* typed;
    const char* text;
    int redos;
  } cases[] = {
      {"Bob\r", "Bob", 0},           {"   Bob\r", "Bob", 0},   {"\r", "", 0},
      {"\"a, b\"\r", "a, b", 0},     {"\"  x\"\r", "  x", 0},  {"x,y\rz\r", "z", 1},
      {"\"a\" b\rc\r", "c", 1},
  };
  for (const auto& c : cases) {
    expectAnswer([](Console& con) { return con.inputText("Name"); }, "Name? ", c.typed, std::string(c.text), c.redos);
  }
}

TEST_F(ConsoleTest, KeyWaitCountsThePollsThatPassed) {
  console.setPollLength(std::chrono::milliseconds(20));
  frontend.pushKey("k", std::chrono::milliseconds(100));
  const auto timedOut = console.waitKeyPolls(3);
  EXPECT_FALSE(timedOut.key);
  EXPECT_EQ(timedOut.polls, 3);
  EXPECT_EQ(frontend.clock, std::chrono::milliseconds(60));
  const auto found = console.waitKeyPolls(10);
  EXPECT_EQ(found.key, "k");
  EXPECT_EQ(found.polls, 3);  // 40 ms more: two whole polls, and the one that found the key
}

TEST_F(ConsoleTest, ASinglePollLastsOnePollLength) {
  console.setPollLength(std::chrono::milliseconds(20));
  // Polls end at 20, 40 and 60 ms, so a key due at 50 ms is missed twice and found by the third.
  frontend.pushKey("k", std::chrono::milliseconds(50));
  EXPECT_FALSE(console.waitKeyPolls(1).key);
  EXPECT_FALSE(console.waitKeyPolls(1).key);
  EXPECT_EQ(frontend.clock, std::chrono::milliseconds(40));
  EXPECT_EQ(console.waitKeyPolls(1).key, "k");
  EXPECT_THROW(console.waitKeyPolls(1), KeysExhausted) << "a scripted run ends instead of spinning";
}

TEST_F(ConsoleTest, PollsShorterThanANanosecondApartKeepTheirLength) {
  console.setPollLength(PollLength(1.25));
  frontend.pushKey("k", std::chrono::microseconds(1));
  const auto found = console.waitKeyPolls(1'000'000);
  EXPECT_EQ(found.key, "k");
  // 1000 ns at 1.25 ns a poll is 800 whole polls plus the one that finds the key; rounding the
  // length to 1 ns would give 1001.
  EXPECT_EQ(found.polls, 801);
}

}  // namespace
}  // namespace starwrest
