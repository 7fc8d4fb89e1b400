/*
 * Tests the routines that write to the screen directly and the one that waits for a key from a
 * given set. Each test builds a headless frontend with a console on top, calls one routine and
 * reads back cells, shown pictures, sleeps or remaining keys. The dissolve is followed through a
 * frontend that copies the screen each time it is shown.
 */
#include "screen/DirectVideo.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Keys.h"
#include "platform/headless/HeadlessFrontend.h"
#include "support/ScreenText.h"

namespace starwrest {
namespace {

using testing::rowText;

TEST(DirectVideo, MakeAttribute) {
  // Foreground 16 and up and background 8 and up both lead to the top bit. For 20 on 3 that is
  // 0x80 + 0x30 + 4 = 0xB4; for 31 on 9 both ask for it, and the result is still 0x9F.
  const struct {
    int foreground;
    int background;
    std::uint8_t attribute;
  } cases[] = {
      {15, 1, 0x1F}, {31, 0, 0x8F}, {14, 9, 0x9E}, {31, 9, 0x9F}, {7, 0, 0x07}, {0, 7, 0x70}, {20, 3, 0xB4},
  };
  for (const auto& c : cases) EXPECT_EQ(makeAttribute(c.foreground, c.background), c.attribute) << c.foreground << "," << c.background;
}

TEST(DirectVideo, VideoWriteRunsOnAndLeavesTheConsoleAlone) {
  HeadlessFrontend frontend;
  Console console(frontend);
  console.locate(3, 3);
  console.color(2, 1);
  videoWrite(console, "", 1, 1, 0x1F);
  EXPECT_EQ(console.screen().at(1, 1), Cell{});
  // Two characters fit in columns 79 and 80; the other two continue at the start of row 2.
  videoWrite(console, "abcd", 1, 79, 0x1F);
  EXPECT_EQ(rowText(console.screen(), 1, 79, 80), "ab");
  EXPECT_EQ(rowText(console.screen(), 2, 1, 3), "cd");
  EXPECT_EQ(console.screen().at(2, 2).attribute, 0x1F);
  EXPECT_EQ(console.screen().cursorRow, 3);
  EXPECT_EQ(console.screen().cursorColumn, 3);
  // The colours set before the writes still hold: 1 * 16 + 2 = 0x12, not the 0x1F that was
  // written.
  EXPECT_EQ(console.screen().currentAttribute(), 0x12);
}

// Keeps a picture of the screen each time the game shows it.
struct FilmingFrontend : HeadlessFrontend {
  void present(const TextScreen& screen) override {
    // The base class still gets the picture, so its own handling stays in force; push_back then
    // stores a copy that later drawing can't change.
    HeadlessFrontend::present(screen);
    pictures.push_back(screen);
  }
  std::vector<TextScreen> pictures;
};

TEST(DirectVideo, DissolveWritesTheCellsInEightInterleavedPasses) {
  FilmingFrontend frontend;
  Console console(frontend);
  console.screen().cells.fill(Cell{'#', 0x1F});
  dissolveScreen(console, 0x00);

  // 250 cells a pass; a picture is shown every 50 cells, so every fifth ends a pass.
  ASSERT_EQ(frontend.pictures.size(), 40u);
  // Pass n clears the cells whose index leaves the n-th remainder when divided by 8. After two
  // passes, cells 0, 7, 8 and 15 are blank while 1 to 6 still show #.
  const int passStarts[] = {0, 7, 1, 6, 2, 5, 3, 4};
  for (int pass = 1; pass <= 8; ++pass) {
    const TextScreen& picture = frontend.pictures[static_cast<std::size_t>(5 * pass - 1)];
    for (std::size_t cell = 0; cell < picture.cells.size(); ++cell) {
      bool cleared = false;
      for (int done = 0; done < pass; ++done) cleared = cleared || static_cast<int>(cell % 8) == passStarts[done];
      ASSERT_EQ(picture.cells[cell], cleared ? (Cell{' ', 0x00}) : (Cell{'#', 0x1F})) << "pass " << pass << " cell " << cell;
    }
  }
  Nanoseconds total{0};
  for (Nanoseconds sleep : frontend.sleeps) total += sleep;
  EXPECT_EQ(total, std::chrono::milliseconds(500));
}

TEST(DirectVideo, ReadKeyFromSet) {
  // Keys outside the set are dropped and a match comes back in upper case; the third case stops at
  // n and leaves y queued. With an empty set, q and Esc are accepted, but the down arrow and F1
  // are still skipped.
  const struct {
    std::vector<Key> keys;
    const char* allowed;
    const char* result;
    bool keysLeft;
  } cases[] = {
      {{"y"}, "YN", "Y", false},
      {{"Y"}, "YN", "Y", false},
      {{keys::kUp, keys::kLeft, "x", "\r", "n", "y"}, "YN", "N", true},
      {{keys::kDown, "q"}, "", "Q", false},
      {{keys::functionKey(1), "\x1b"}, "", "\x1b", false},
      {{"3", "1"}, "12", "1", false},
  };
  for (const auto& c : cases) {
    HeadlessFrontend frontend;
    Console console(frontend);
    for (const Key& key : c.keys) frontend.pushKey(key);
    EXPECT_EQ(readKeyFromSet(console, c.allowed), c.result) << c.allowed;
    EXPECT_EQ(frontend.keysLeft(), c.keysLeft) << c.allowed;
  }
}

}  // namespace
}  // namespace starwrest
