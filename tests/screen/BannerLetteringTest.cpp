/*
 * Checks the two forms of the banner lettering and the step that moves block characters up by half
 * a row.
 */
#include "screen/BannerLettering.h"

#include <gtest/gtest.h>

#include "platform/Cp437.h"

namespace starwrest {
namespace {

// Converting to CP437 gives one byte per character, so that a string index is a screen column.
BlockRows blockRows(std::initializer_list<const char*> utf8Rows) {
  BlockRows rows;
  for (const char* row : utf8Rows) rows.push_back(utf8ToCp437(row));
  return rows;
}

TEST(BannerLettering, RaisingHalfARowJoinsTheLowerHalvesWithTheUpperHalvesBelow) {
  // A cell's lower half becomes its upper half, and the upper half of the cell below becomes its
  // lower half. In the first column ▄ over █ thus gives █, in the second █ over ▄ gives ▀. Nothing
  // comes up into the last row.
  EXPECT_EQ(raiseHalfRow(blockRows({"▄█▀ ", "█▄ ▀", "    "})), blockRows({"█▀ ▄", "▀▀  ", "    "}));
  EXPECT_EQ(raiseHalfRow(blockRows({"▀▄", "▄▀"})), blockRows({" █", "▀ "}));
}

TEST(BannerLettering, BothLetteringsAreNineRowsOf48WithABlankLastRow) {
  const BlockRows a = bannerRowsA();
  const BlockRows b = bannerRowsB();
  ASSERT_EQ(a.size(), 9u);
  ASSERT_EQ(b.size(), 9u);
  for (std::size_t k = 0; k < 9; ++k) {
    EXPECT_EQ(a[k].size(), 48u) << k;
    EXPECT_EQ(b[k].size(), 48u) << k;
    EXPECT_EQ(a[k].find_first_not_of(std::string{' ', cp437::kFullBlock, cp437::kUpperHalfBlock, cp437::kLowerHalfBlock}),
              std::string::npos)
        << k;
    // Comparing the two conditions demands both that row 8 is blank and that no earlier row is.
    EXPECT_EQ(a[k].find_first_not_of(' ') == std::string::npos, k == 8) << k;
  }
  EXPECT_EQ(b[8], std::string(48, ' '));
  // Where row 1 of A holds a lower half block, row 1 of B holds its top.
  for (std::size_t column = 0; column < 48; ++column) {
    if (a[0][column] == cp437::kLowerHalfBlock) {
      EXPECT_TRUE(b[0][column] == cp437::kFullBlock || b[0][column] == cp437::kUpperHalfBlock) << column;
    }
  }
}

}  // namespace
}  // namespace starwrest
