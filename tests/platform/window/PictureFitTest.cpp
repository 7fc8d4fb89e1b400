#include "platform/window/PictureFit.h"

#include <gtest/gtest.h>

namespace starwrest {
namespace {

TEST(PictureFit, SquarePixelsAtWholeFactorsCentred) {
  const struct {
    int windowWidth, windowHeight;
    PictureFit fit;
  } cases[] = {
      {756, 432, {0, 0, 756, 432}},          // exactly the picture
      {1512, 864, {0, 0, 1512, 864}},        // exactly twice
      {1600, 1000, {44, 68, 1512, 864}},     // room to spare is shared on both sides
      {1511, 2000, {377, 784, 756, 432}},    // one pixel short of twice in width
      {3000, 900, {744, 18, 1512, 864}},     // the height decides
      {1920, 1080, {204, 108, 1512, 864}},
      {3840, 2160, {30, 0, 3780, 2160}},
      {600, 400, {-78, -16, 756, 432}},      // never below 1: a small window shows the middle
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fitPicture(c.windowWidth, c.windowHeight, 756, 432, PixelShape::square), c.fit)
        << c.windowWidth << "x" << c.windowHeight;
  }
}

// The 756 x 432 picture with its border is 756 x 583.2 at the PC's pixel shape.
TEST(PictureFit, PcPixelsFillAsMuchAsFits) {
  const struct {
    int windowWidth, windowHeight;
    PictureFit fit;
  } cases[] = {
      {1920, 1080, {260, 0, 1400, 1080}},    // the height decides: 1080 * 756 / 583.2
      {1400, 2000, {0, 460, 1400, 1080}},    // the width decides
      {1512, 1166, {0, 0, 1511, 1166}},      // twice less a fifth of a pixel in height
      {3840, 2160, {520, 0, 2800, 2160}},
      {756, 583, {0, 0, 756, 583}},          // the smallest
      {600, 400, {-78, -91, 756, 583}},      // never smaller: the middle shows
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fitPicture(c.windowWidth, c.windowHeight, 756, 432, PixelShape::pc), c.fit)
        << c.windowWidth << "x" << c.windowHeight;
  }
}

}  // namespace
}  // namespace starwrest
