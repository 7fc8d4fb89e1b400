#pragma once

#include <cstdint>
#include <vector>

namespace starwrest {

// Scales a picture up to any size with its pixels kept sharp. As if scaled by
// a whole factor first and the rest stretched by the area each target pixel
// covers: every picture pixel becomes a block of whole target pixels, and only
// a target pixel that straddles two picture pixels blends their colours, by
// how much of each it covers. At a whole factor no pixel is blended at all.
class SharpStretch {
 public:
  // Where one target pixel along an axis comes from: the source pixel, and the
  // next one blended in by nextWeight / 256.
  struct Sample {
    int source;
    int next;
    int nextWeight;
    friend bool operator==(const Sample&, const Sample&) = default;
  };
  static std::vector<Sample> axis(int sourceLength, int targetLength);

  SharpStretch(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight);

  struct Rows {
    int first = 0;
    int count = 0;
  };
  // The target rows that show something of the source rows given.
  Rows targetRows(Rows source) const;
  // Draws the target rows given from the source's 0xAARRGGBB pixels into the
  // target's, whose rows are `targetPitch` pixels apart.
  void draw(const std::uint32_t* source, std::uint32_t* target, int targetPitch, Rows rows) const;

 private:
  int sourceWidth_;
  std::vector<Sample> columns_;
  std::vector<Sample> rows_;
};

}  // namespace starwrest
