#include "platform/window/PictureFit.h"

#include <gtest/gtest.h>

namespace starwrest {
namespace {

TEST(PictureFit, WholeFactorsCentred) {
  const struct {
    int windowWidth, windowHeight;
    PictureFit fit;
  } cases[] = {
      {756, 432, {0, 0, 1}},        // exactly the picture
      {1512, 864, {0, 0, 2}},       // exactly twice
      {1600, 1000, {44, 68, 2}},    // room to spare is shared on both sides
      {1511, 2000, {377, 784, 1}},  // one pixel short of twice in width
      {3000, 900, {744, 18, 2}},    // the height decides
      {1920, 1080, {204, 108, 2}},
      {3840, 2160, {30, 0, 5}},
      {600, 400, {-78, -16, 1}},    // never below 1: a small window shows the middle
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fitPicture(c.windowWidth, c.windowHeight, 756, 432), c.fit) << c.windowWidth << "x" << c.windowHeight;
  }
}

}  // namespace
}  // namespace starwrest
