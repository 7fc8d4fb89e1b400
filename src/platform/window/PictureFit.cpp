/*
 * Computes the picture's size for the chosen pixel shape, then centres it in the window. Both fits
 * have a lower bound, so the result can be larger than the window.
 */
#include "platform/window/PictureFit.h"

#include <algorithm>
#include <cstdint>

namespace starwrest {

namespace {

// A PC pixel stands 27 / 20 = 1.35 times taller than wide.
constexpr std::int64_t kPixelHeight = 27;
constexpr std::int64_t kPixelWidth = 20;

struct Size {
  int width;
  int height;
};

Size squareFit(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
  // A 720 x 400 picture in a 1500 x 900 window gets factor 2; a window too small gives 0, raised
  // to 1.
  const int scale = std::max(1, std::min(windowWidth / pictureWidth, windowHeight / pictureHeight));
  return {pictureWidth * scale, pictureHeight * scale};
}

Size pcFit(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
  // The picture's width and height on the screen, in units of a twentieth of a pixel's width.
  const std::int64_t wide = pictureWidth * kPixelWidth;
  const std::int64_t tall = pictureHeight * kPixelHeight;
  const Size smallest{pictureWidth, static_cast<int>(tall / kPixelWidth)};
  Size size{};
  // Compares the aspect ratios by cross-multiplying in 64 bits, without rounding. For 720 x 400,
  // wide is 14400 and tall 10800, so a 1024 x 768 window is filled exactly.
  if (windowWidth * tall <= windowHeight * wide) {
    size = {windowWidth, static_cast<int>(windowWidth * tall / wide)};
  } else {
    size = {static_cast<int>(windowHeight * wide / tall), windowHeight};
  }
  return size.width < smallest.width ? smallest : size;
}

}  // namespace

PictureFit fitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight, PixelShape shape) {
  const Size size = shape == PixelShape::square ? squareFit(windowWidth, windowHeight, pictureWidth, pictureHeight)
                                                : pcFit(windowWidth, windowHeight, pictureWidth, pictureHeight);
  // The offsets go negative when the picture is larger: 720 in a window of 640 starts at -40.
  return {(windowWidth - size.width) / 2, (windowHeight - size.height) / 2, size.width, size.height};
}

}  // namespace starwrest
