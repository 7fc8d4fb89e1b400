/*
 * Scales a picture in two independent directions. The constructor works out one table per axis, in
 * which each entry names the source pixels behind a target pixel, and draw pairs a row entry with
 * every column entry. targetRows searches the row table the other way, to turn source rows into
 * the target rows that draw must redo. The tables depend only on the four lengths, so a new size
 * needs a new object.
 */
#include "platform/window/SharpStretch.h"

#include <algorithm>

namespace starwrest {

namespace {

// Blends b into a by weight / 256, channel by channel.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, int weight) {
  if (weight == 0 || a == b) return a;
  std::uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const auto from = static_cast<int>((a >> shift) & 255);
    const auto to = static_cast<int>((b >> shift) & 255);
    // The 128 rounds a rising channel to the nearest value: from 0 to 255 at weight 128 it gives
    // 32768 / 256 = 128.
    result |= static_cast<std::uint32_t>(from + ((to - from) * weight + 128) / 256) << shift;
  }
  return result;
}

}  // namespace

// Target pixel t covers the source from t * S / T to (t + 1) * S / T, counted
// here in units of 1 / T. Scaled up, it covers at most two source pixels, and
// the second one takes its share of the colour.
std::vector<SharpStretch::Sample> SharpStretch::axis(int sourceLength, int targetLength) {
  const std::int64_t from = sourceLength, to = targetLength;
  std::vector<Sample> samples;
  samples.reserve(static_cast<std::size_t>(targetLength));
  for (std::int64_t target = 0; target < to; ++target) {
    const auto source = static_cast<int>(std::min(target * from / to, from - 1));
    const std::int64_t boundary = (source + 1) * to;
    const std::int64_t beyond = std::max<std::int64_t>(0, (target + 1) * from - boundary);
    // Stretching 2 pixels to 3, target 1 starts in source 0 and reaches 1 unit past the boundary
    // at 3, so its weight is (256 + 1) / 2 = 128, an even mix.
    const auto weight = static_cast<int>(std::min<std::int64_t>(255, (beyond * 256 + from / 2) / from));
    // An unblended sample names its source twice, so draw never reads past the last pixel and
    // targetRows does not match a neighbour that adds no colour.
    if (weight == 0 || source + 1 >= sourceLength) {
      samples.push_back({source, source, 0});
    } else {
      samples.push_back({source, source + 1, weight});
    }
  }
  return samples;
}

SharpStretch::SharpStretch(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight)
    : sourceWidth_(sourceWidth), columns_(axis(sourceWidth, targetWidth)), rows_(axis(sourceHeight, targetHeight)) {}

SharpStretch::Rows SharpStretch::targetRows(Rows source) const {
  const auto shows = [&](const Sample& row) {
    return (row.source >= source.first && row.source < source.first + source.count) ||
           (row.next >= source.first && row.next < source.first + source.count);
  };
  const auto first = std::find_if(rows_.begin(), rows_.end(), shows);
  const auto last = std::find_if(rows_.rbegin(), rows_.rend(), shows).base();
  // Without a match the forward search stops at the end and the backward one at the beginning,
  // which gives an empty range.
  if (first >= last) return {};
  return {static_cast<int>(first - rows_.begin()), static_cast<int>(last - first)};
}

void SharpStretch::draw(const std::uint32_t* source, std::uint32_t* target, int targetPitch, Rows rows) const {
  for (int y = rows.first; y < rows.first + rows.count; ++y) {
    const Sample& row = rows_[static_cast<std::size_t>(y)];
    const std::uint32_t* upper = source + static_cast<std::ptrdiff_t>(row.source) * sourceWidth_;
    const std::uint32_t* lower = source + static_cast<std::ptrdiff_t>(row.next) * sourceWidth_;
    std::uint32_t* out = target + static_cast<std::ptrdiff_t>(y) * targetPitch;
    for (const Sample& column : columns_) {
      // The columns are blended within each source row first, then the two results by the row's
      // weight.
      const std::uint32_t top = blend(upper[column.source], upper[column.next], column.nextWeight);
      const std::uint32_t bottom =
          row.nextWeight == 0 ? top : blend(lower[column.source], lower[column.next], column.nextWeight);
      *out++ = blend(top, bottom, row.nextWeight);
    }
  }
}

}  // namespace starwrest
