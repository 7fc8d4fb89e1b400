#pragma once

namespace starwrest {

// How the picture's pixels stand on the screen: as on the PC, whose 720 x 400
// text picture filled a 4:3 screen with each pixel 1.35 times taller than wide,
// or square.
enum class PixelShape { pc, square };

// Where the picture goes in a window: centred, at the largest size that fits,
// never below its size at one pixel a pixel; square pixels at whole factors.
struct PictureFit {
  int left;
  int top;
  int width;
  int height;
  friend bool operator==(const PictureFit&, const PictureFit&) = default;
};

PictureFit fitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight, PixelShape shape);

}  // namespace starwrest
