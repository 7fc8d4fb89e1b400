/*
 * Checks the built-in screens as data, without playing them. A small reader walks the store from a
 * restore point to the end marker and turns a screen into an outline of commands and row ranges
 * plus the text of each row. The tests compare these outlines with a table, then check finer
 * layout rules such as headers, question lines, indents and row lengths. Because reading moves the
 * store's position, a screen is always restored by name before it is read.
 */
#include "screen/BuiltInPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/Cp437.h"

namespace starwrest {
namespace {

// One screen as a reader of the table sees it: its commands with their
// arguments and the rows its text lines land on, and the text of every row.
struct ScreenOutline {
  std::string outline;
  std::map<int, std::string> rows;
};

// Throws std::bad_variant_access if the next item is a text, so a command with a missing argument
// fails the test instead of shifting the items after it.
int number(ScriptStore& store) { return std::get<int>(store.read()); }

// Expects the point to exist and its screen to be closed by the end marker. Rows are counted from
// 1 by text lines alone, which lets 0 in runStart mean that no run of rows is open.
ScreenOutline outlineOf(ScriptStore& store, std::string_view point) {
  store.restore(point);
  ScreenOutline screen;
  int row = 0;
  int runStart = 0;
  // Closes the open run of rows before adding the token. With runStart 5 and row 10, a following
  // colour command yields "rows 5-10 | color 15 1"; a run of a single row is written as "row 5".
  // An empty token only closes the run.
  auto add = [&](const std::string& token) {
    if (runStart != 0) {
      const std::string rows = runStart == row ? "row " + std::to_string(row)
                                               : "rows " + std::to_string(runStart) + "-" + std::to_string(row);
      screen.outline += (screen.outline.empty() ? "" : " | ") + rows;
      runStart = 0;
    }
    if (!token.empty()) screen.outline += (screen.outline.empty() ? "" : " | ") + token;
  };
  for (;;) {
    const std::string text = std::get<std::string>(store.read());
    if (text == "END OF SCREEN") break;
    if (text == "fade" || text == "color") {
      // The foreground is read in a statement of its own because the operands of + have no fixed
      // order of evaluation; two reads in one expression could swap the colours.
      const int foreground = number(store);
      add(text + " " + std::to_string(foreground) + " " + std::to_string(number(store)));
    } else if (text == "inkey") {
      add("inkey " + std::get<std::string>(store.read()));
    } else if (text == "pause") {
      add("pause");
    } else {
      // An empty text counts as a row too, so it lengthens the run and gets its entry in the map.
      ++row;
      if (runStart == 0) runStart = row;
      screen.rows[row] = text;
    }
  }
  // Closes a run that reaches the end marker; without this, rows after the last command would be
  // missing from the outline.
  add("");
  return screen;
}

// Four header rows, each with its own colour command, and then the colour for row 5, which every
// table entry continues with. It must stay above kScreens: both are built at run time in the order
// of their definitions, and the table copies from this string.
const std::string kHeader =
    "color 10 0 | row 1 | color 10 0 | row 2 | color 10 0 | row 3 | color 10 0 | row 4 | color 12 0";

// The order of the entries is part of the test, since entry i is matched with restore point i. The
// names also serve the header test, which visits each screen in the table.
const std::pair<const char*, std::string> kScreens[] = {
    {"scriptForeword", "fade 15 1 | " + kHeader + " | row 5 | color 15 1 | rows 6-23 | color 14 1 | pause"},
    {"scriptEditionNotice", "fade 14 1 | " + kHeader + " | rows 5-10 | color 15 1 | rows 11-14 | inkey YN | fade 14 0"},
    {"scriptEditionFeatures", "fade 14 1 | " + kHeader +
                                  " | row 5 | color 15 1 | rows 6-8 | color 14 1 | rows 9-23 | color 15 1 | row 24 | pause"},
    {"scriptEditionGoals", "fade 14 1 | " + kHeader + " | row 5 | color 15 1 | rows 6-23 | pause"},
    {"scriptOrdering", "fade 14 1 | " + kHeader +
                           " | row 5 | color 15 1 | rows 6-14 | color 14 1 | rows 15-19 | color 15 1 | rows 20-22 | pause"},
    {"scriptInstructionsQuestion", "fade 14 1 | " + kHeader + " | rows 5-12 | color 15 1 | row 13 | inkey YN"},
    {"scriptInstructions1", "fade 14 1 | " + kHeader + " | row 5 | color 15 1 | rows 6-19 | pause"},
    {"scriptInstructions2", "fade 14 1 | " + kHeader + " | row 5 | color 15 1 | rows 6-17 | pause"},
    {"scriptInstructions3", "fade 14 1 | " + kHeader + " | row 5 | color 15 1 | rows 6-17 | pause"},
    {"scriptInstructions4", "fade 14 1 | " + kHeader + " | row 5 | color 15 1 | rows 6-14 | color 12 1 | rows 15-18 | pause"},
    {"scriptInstructions5", "fade 14 1 | " + kHeader + " | row 5 | color 15 1 | rows 6-20 | pause"},
    {"scriptInstructions6", "fade 14 1 | " + kHeader + " | row 5 | color 12 1 | rows 6-12 | color 15 1 | row 13 | pause"},
};

TEST(BuiltInPages, HoldsTheTwelveScreensInOrderEachEndingItsOwnWay) {
  const auto& points = builtInPages().restorePoints();
  ASSERT_EQ(points.size(), std::size(kScreens));
  // The test needs a store of its own here, because restore and read move the position.
  ScriptStore store = builtInPages();
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Also guards the order: a screen moved within the store would keep its name but meet another
    // entry.
    EXPECT_EQ(points[i].name, kScreens[i].first);
    EXPECT_EQ(outlineOf(store, kScreens[i].first).outline, kScreens[i].second) << kScreens[i].first;
    // Each screen ends where the next one begins; the last one ends the store.
    const std::size_t next = i + 1 < points.size() ? points[i + 1].position : store.items().size();
    EXPECT_EQ(store.position(), next) << kScreens[i].first;
  }
}

// Is true for an empty row as well, so the header test checks the length and looks for a character
// other than a blank separately.
bool onlyBlocks(std::string_view row) {
  return std::all_of(row.begin(), row.end(), [](char c) {
    return c == ' ' || c == cp437::kFullBlock || c == cp437::kUpperHalfBlock || c == cp437::kLowerHalfBlock;
  });
}

TEST(BuiltInPages, HeadersAreBlockLettersOverADoubleLine) {
  ScriptStore store = builtInPages();
  for (const auto& [point, outline] : kScreens) {
    const ScreenOutline screen = outlineOf(store, point);
    for (int row = 1; row <= 4; ++row) {
      EXPECT_EQ(screen.rows.at(row).size(), 80u) << point << " row " << row;
      EXPECT_TRUE(onlyBlocks(screen.rows.at(row))) << point << " row " << row;
      EXPECT_NE(screen.rows.at(row).find_first_not_of(' '), std::string::npos) << point << " row " << row;
    }
    // The question page shares the prefix of the numbered instruction pages but has the full-width
    // line of the other screens, so it has to be excluded by name.
    const bool instructions = std::string_view(point).starts_with("scriptInstructions") &&
                              std::string_view(point) != "scriptInstructionsQuestion";
    // Both forms fill the 80 columns: 1 + 78 + 1 with a blank at either end, or 78 + 2 without
    // blanks.
    const std::string line(78, cp437::kDoubleHorizontal);
    EXPECT_EQ(screen.rows.at(5), instructions ? " " + line + " " : line + std::string(2, cp437::kDoubleHorizontal))
        << point;
  }
  // The foreword and the ordering page share the first row of their heading, while the instruction
  // pages carry a different one.
  EXPECT_EQ(outlineOf(store, "scriptForeword").rows.at(1), outlineOf(store, "scriptOrdering").rows.at(1));
  EXPECT_NE(outlineOf(store, "scriptForeword").rows.at(1), outlineOf(store, "scriptInstructions1").rows.at(1));
}

TEST(BuiltInPages, QuestionsAndLinesAreAsTheyMustBe) {
  ScriptStore store = builtInPages();
  // The blanks at the end count as well: 18 + 40 + 3 makes a line of 61 characters.
  EXPECT_EQ(outlineOf(store, "scriptEditionNotice").rows.at(14),
            std::string(18, ' ') + "Do you want to read more about it? (Y/N)" + std::string(3, ' '));
  // Four blanks are not the same as an empty line: the script player leaves the row of an empty
  // line as it was, but blanks are text.
  EXPECT_EQ(outlineOf(store, "scriptEditionNotice").rows.at(11), "    ");
  EXPECT_EQ(outlineOf(store, "scriptInstructionsQuestion").rows.at(13),
            std::string(25, ' ') + "Do You Want Instructions?  (Y/N)" + " ");

  const ScreenOutline foreword = outlineOf(store, "scriptForeword");
  for (int row = 6; row <= 23; ++row) {
    const std::size_t length = foreword.rows.at(row).size();
    // A row is either empty or practically full; a length in between would point to a line cut
    // short or joined wrongly.
    EXPECT_TRUE(length == 0 || length == 79 || length == 80) << "foreword row " << row;
  }
  EXPECT_FALSE(foreword.rows.at(7).empty());
  const std::string& signature = foreword.rows.at(23);
  // Indexes count from 0, so a value above 40 means column 42 or later, and 70 in the next check
  // means column 71.
  EXPECT_GT(signature.find_first_not_of(' '), 40u);
  EXPECT_GE(signature.find_last_not_of(' '), 70u);

  const ScreenOutline tips = outlineOf(store, "scriptInstructions5");
  for (int row = 7; row <= 20; ++row) {
    const std::string& line = tips.rows.at(row);
    // Tips come in groups of three rows: a first row, a second row and an empty one. Rows 7 and 8
    // give 0 and 1, row 9 gives 2. The range ends at row 20, which gives 13 % 3 = 1, so no empty
    // row follows the last tip.
    const int placeInTip = (row - 7) % 3;
    if (placeInTip == 2) {
      EXPECT_EQ(line, "") << "tips row " << row;
      continue;
    }
    EXPECT_EQ(line.size(), 68u) << "tips row " << row;
    // The first row's text starts at index 6, after four blanks, the bullet and one blank; the
    // second row's text starts at index 8.
    const std::string start = placeInTip == 0 ? std::string("    ") + cp437::kBullet + " " : std::string(8, ' ');
    EXPECT_EQ(line.substr(0, start.size()), start) << "tips row " << row;
    // The character right after the prefix must not be blank, which pins the indent exactly and
    // not just as a minimum.
    EXPECT_NE(line[start.size()], ' ') << "tips row " << row;
  }
}

// The first four instruction pages are two paragraphs of full 80-column rows:
// a paragraph's first row is indented by 15 blanks, the others by 10.
TEST(BuiltInPages, RulePagesAreTwoIndentedParagraphsOfFullRows) {
  // Each page is paired with the last row of its paragraphs. The fourth stops at 14 because its
  // rows 15 to 18 are a separate block in another colour.
  const std::pair<const char*, int> pages[] = {
      {"scriptInstructions1", 19}, {"scriptInstructions2", 17}, {"scriptInstructions3", 17}, {"scriptInstructions4", 14}};
  ScriptStore store = builtInPages();
  for (const auto& [point, lastRow] : pages) {
    const ScreenOutline page = outlineOf(store, point);
    EXPECT_EQ(page.rows.at(6), "") << point;
    int paragraphs = 0;
    for (int row = 7; row <= lastRow; ++row) {
      const std::string& line = page.rows.at(row);
      EXPECT_EQ(line.size(), 80u) << point << " row " << row;
      const std::size_t indent = line.find_first_not_of(' ');
      EXPECT_TRUE(indent == 10 || indent == 15) << point << " row " << row;
      // Only an indent of 15 opens a paragraph, so counting these rows counts the paragraphs.
      if (indent == 15) ++paragraphs;
    }
    EXPECT_EQ(page.rows.at(7).find_first_not_of(' '), 15u) << point;
    EXPECT_EQ(paragraphs, 2) << point;
  }
}

TEST(BuiltInPages, EveryTextFitsARowAndEveryCharacterHasItsCodePageForm) {
  std::size_t questionMarksInItems = 0;
  for (const ScriptItem& item : builtInPages().items()) {
    if (const auto* text = std::get_if<std::string>(&item)) {
      EXPECT_LE(text->size(), 80u) << *text;
      // Numbers hold no characters and are skipped; the marks are added up over all texts, since
      // the source below is counted as a whole.
      questionMarksInItems += static_cast<std::size_t>(std::count(text->begin(), text->end(), '?'));
    }
  }
  // A character without a code page 437 form would have become an extra "?".
  const std::string_view source = builtInPagesText();
  EXPECT_EQ(questionMarksInItems, static_cast<std::size_t>(std::count(source.begin(), source.end(), '?')));
}

}  // namespace
}  // namespace starwrest
