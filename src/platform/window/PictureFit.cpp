#include "platform/window/PictureFit.h"

#include <algorithm>

namespace starwrest {

PictureFit fitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
  const int scale = std::max(1, std::min(windowWidth / pictureWidth, windowHeight / pictureHeight));
  return PictureFit{(windowWidth - pictureWidth * scale) / 2, (windowHeight - pictureHeight * scale) / 2, scale};
}

}  // namespace starwrest
