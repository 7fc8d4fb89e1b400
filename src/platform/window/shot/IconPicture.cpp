/*
 * Cuts a block of cells out of a drawn screen and resamples it to a square icon. The block's
 * pixels are first copied as floating-point channels into a square padded with the colour at its
 * corner, then each icon pixel becomes the area-weighted mean of the square's pixels under it. The
 * same weighting serves shrinking and enlarging.
 */
#include "platform/window/shot/IconPicture.h"

#include <algorithm>
#include <array>

namespace starwrest {

namespace {

using Channels = std::array<double, 3>;

Channels channelsOf(std::uint32_t pixel) {
  return {static_cast<double>((pixel >> 16) & 255), static_cast<double>((pixel >> 8) & 255),
          static_cast<double>(pixel & 255)};
}

std::uint32_t pixelOf(const Channels& channels) {
  std::uint32_t pixel = 0xFF000000;
  for (int shift = 16, channel = 0; channel < 3; shift -= 8, ++channel) {
    // Adding 0.5 before the cast, which truncates, rounds to the nearest value: 99.6 becomes 100.
    // The clamp keeps a channel within its eight bits, so that it cannot spill into its neighbour.
    const double value = std::clamp(channels[static_cast<std::size_t>(channel)] + 0.5, 0.0, 255.0);
    pixel |= static_cast<std::uint32_t>(value) << shift;
  }
  return pixel;
}

// How much of source pixel `source` lies under icon pixel `target`, when `from`
// source pixels are spread over `to` icon pixels.
double coverage(int source, int target, int from, int to) {
  // With 48 source pixels over 32 icon pixels, icon pixel 0 spans 0 to 1.5: source pixel 0 counts
  // 1, source pixel 1 counts 0.5 and source pixel 2 counts 0.
  const double low = static_cast<double>(target) * from / to;
  const double high = static_cast<double>(target + 1) * from / to;
  return std::max(0.0, std::min<double>(source + 1, high) - std::max<double>(source, low));
}

// The square of `side` pixels with the block in its middle.
std::vector<Channels> squareAround(const ScreenPicture& picture, int left, int top, int width, int height, int side) {
  const Channels paper = channelsOf(picture.pixel(left, top));
  std::vector<Channels> square(static_cast<std::size_t>(side * side), paper);
  const int offsetX = (side - width) / 2, offsetY = (side - height) / 2;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      square[static_cast<std::size_t>((y + offsetY) * side + x + offsetX)] = channelsOf(picture.pixel(left + x, top + y));
    }
  }
  return square;
}

}  // namespace

std::vector<std::uint32_t> iconPicture(const ScreenPicture& picture, const ShotScript::IconArea& area) {
  const int left = picture.cellX(area.column), top = picture.cellY(area.row);
  // Measured to the left edge of the cell just past the block, so the last column is included
  // whole.
  const int width = picture.cellX(area.column + area.columns) - left;
  const int height = picture.cellY(area.row + area.rows) - top;
  const int side = std::max(width, height);
  const std::vector<Channels> square = squareAround(picture, left, top, width, height, side);
  std::vector<std::uint32_t> icon;
  icon.reserve(static_cast<std::size_t>(area.size * area.size));
  for (int y = 0; y < area.size; ++y) {
    for (int x = 0; x < area.size; ++x) {
      Channels sum{};
      double weight = 0;
      for (int sy = y * side / area.size; sy < side && sy <= (y + 1) * side / area.size; ++sy) {
        for (int sx = x * side / area.size; sx < side && sx <= (x + 1) * side / area.size; ++sx) {
          const double share = coverage(sx, x, side, area.size) * coverage(sy, y, side, area.size);
          const Channels& source = square[static_cast<std::size_t>(sy * side + sx)];
          for (std::size_t c = 0; c < 3; ++c) sum[c] += share * source[c];
          weight += share;
        }
      }
      // The weight is the icon pixel's area in source pixels, 2.25 when 48 are scaled to 32, so
      // dividing by it turns the sum into a mean.
      for (double& channel : sum) channel /= weight;
      icon.push_back(pixelOf(sum));
    }
  }
  return icon;
}

}  // namespace starwrest
