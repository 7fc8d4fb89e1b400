/*
 * Checks how a picture is enlarged: axis() gives each target position a source index, its
 * neighbour and the neighbour's weight, draw() applies such samples to pixels, and targetRows()
 * turns a range of changed source rows into the target rows to redraw. The tests go from the
 * samples of one axis to drawn pixels and then to a partial redraw, which must equal a full one.
 */
#include "platform/window/SharpStretch.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace starwrest {
namespace {

using Sample = SharpStretch::Sample;

TEST(SharpStretch, WholeFactorsBlendNothing) {
  const std::vector<Sample> samples = SharpStretch::axis(10, 30);
  ASSERT_EQ(samples.size(), 30u);
  for (int target = 0; target < 30; ++target) {
    // At factor 3, targets 3, 4 and 5 all give {1, 1, 0}: with no weight on a neighbour, next
    // repeats source.
    EXPECT_EQ(samples[static_cast<std::size_t>(target)], (Sample{target / 3, target / 3, 0})) << target;
  }
}

// The PC's picture height stretched to a full-HD screen: twice, then 1.25;
// its width to a 4K one: three times, then 1.23. Each source row shows in whole
// target rows; only where two source rows meet may one target row blend them.
TEST(SharpStretch, OnlyWhereTwoPixelsMeetIsAPixelBlended) {
  for (const auto& [source, target] : {std::pair{432, 1080}, std::pair{756, 2800}, std::pair{400, 803}}) {
    const std::vector<Sample> samples = SharpStretch::axis(source, target);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(target));
    EXPECT_EQ(samples.front(), (Sample{0, 0, 0}));
    // The last sample names no neighbour, so nothing is read past the source's end.
    EXPECT_EQ(samples.back(), (Sample{source - 1, source - 1, 0}));
    int blended = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
      const Sample& sample = samples[i];
      const Sample& before = samples[i - 1];
      EXPECT_TRUE(sample.source == before.source || sample.source == before.source + 1) << i;
      // The weight counts in 256ths; a full 256 would simply be the next source pixel unblended.
      EXPECT_LT(sample.nextWeight, 256);
      if (sample.nextWeight == 0) continue;
      ++blended;
      EXPECT_EQ(sample.next, sample.source + 1) << i;
      EXPECT_EQ(before.nextWeight, 0) << i << ": two blended pixels side by side";
    }
    // A source of 432 rows has 431 places where two rows meet, so blends stay below the source
    // size.
    EXPECT_LT(blended, source) << source << " to " << target;
    EXPECT_GT(blended, 0) << source << " to " << target;
  }
}

TEST(SharpStretch, DrawsBlocksWithOneBlendedPixelBetween) {
  const std::uint32_t black = 0xFF000000, white = 0xFFFFFFFF;
  const std::uint32_t source[2] = {black, white};
  // At 2.5 target pixels per source pixel, the middle one of five covers half black and half
  // white, hence 0x80 in each colour channel. The row pitch of 6 leaves a sixth column that must
  // stay untouched.
  const SharpStretch stretch(2, 1, 5, 2);
  std::uint32_t target[2 * 6] = {};
  stretch.draw(source, target, 6, {0, 2});
  const std::uint32_t grey = 0xFF808080;
  for (int row = 0; row < 2; ++row) {
    const std::uint32_t* line = target + row * 6;
    EXPECT_EQ(line[0], black);
    EXPECT_EQ(line[1], black);
    EXPECT_EQ(line[2], grey);
    EXPECT_EQ(line[3], white);
    EXPECT_EQ(line[4], white);
    EXPECT_EQ(line[5], 0u) << "drawn beyond the row";
  }
}

TEST(SharpStretch, ChangedRowsReachEveryTargetRowThatShowsThem) {
  const SharpStretch stretch(3, 4, 3, 10);  // rows of 2 or 3, some blended
  const std::uint32_t before[12] = {};
  std::uint32_t changed[12] = {};
  for (int x = 0; x < 3; ++x) changed[3 + x] = 0xFFFFFFFF;  // source row 1
  std::uint32_t all[30], partial[30];
  stretch.draw(changed, all, 3, {0, 10});
  stretch.draw(before, partial, 3, {0, 10});
  // The partial picture starts from the old source, so a target row missing from this range would
  // keep its old pixels and differ from the full drawing. Source row 1 spans 2.5 to 5, touching
  // target rows 2, 3 and 4.
  const SharpStretch::Rows rows = stretch.targetRows({1, 1});
  stretch.draw(changed, partial, 3, rows);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(partial[i], all[i]) << "row " << i / 3;
  EXPECT_LT(rows.count, 6);
}

}  // namespace
}  // namespace starwrest
