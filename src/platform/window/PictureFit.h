#pragma once

namespace starwrest {

// Where the picture goes in a window: scaled by the largest whole factor that
// fits (at least 1) and centred.
struct PictureFit {
  int left;
  int top;
  int scale;
  friend bool operator==(const PictureFit&, const PictureFit&) = default;
};

PictureFit fitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight);

}  // namespace starwrest
