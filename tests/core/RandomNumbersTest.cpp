/*
 * Checks that integer draws cover exactly their range and that equal seeds give equal sequences of
 * floats in [0, 1).
 */
#include "core/RandomNumbers.h"

#include <gtest/gtest.h>

#include <set>

namespace starwrest {
namespace {

TEST(RandomNumbers, RandomIntStaysInItsRange) {
  RandomSource random(12345);
  std::set<int> seen;
  for (int draw = 0; draw < 10000; ++draw) {
    ASSERT_EQ(randomInt(random, 1), 1);
    // A limit of 0 gives 1, as a limit of 1 does.
    ASSERT_EQ(randomInt(random, 0), 1);
    // Draws of 1 to 30 become 20 to 49; comparing whole sets shows both ends reached and nothing
    // outside.
    seen.insert(randomInt(random, 30) + 19);
  }
  std::set<int> expected;
  for (int value = 20; value <= 49; ++value) expected.insert(value);
  EXPECT_EQ(seen, expected);
}

TEST(RandomNumbers, SameSeedSameDraws) {
  RandomSource first(99);
  RandomSource second(99);
  for (int draw = 0; draw < 100; ++draw) {
    const float r = first.next();
    ASSERT_EQ(r, second.next());
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
  }
}

}  // namespace
}  // namespace starwrest
