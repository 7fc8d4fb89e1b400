#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace starwrest {

// Thrown when no PC font can be loaded; the message says which package to install.
struct FontUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The 256 glyphs of code page 437 as one-bit cells of a PC text-mode font.
class PcFont {
 public:
  // The VGA font of the fonts-pc package (9 x 16, else 8 x 16).
  static PcFont loadInstalled();
  // A pixel font whose glyphs are 16 pixels high, rendered at that size.
  static PcFont loadFile(const std::string& path);

  int cellWidth() const { return width_; }
  int cellHeight() const { return height_; }
  bool lit(std::uint8_t code, int x, int y) const {
    return bits_[(static_cast<std::size_t>(code) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(y)) *
                     static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)] != 0;
  }

 private:
  PcFont(int width, int height) : width_(width), height_(height), bits_(static_cast<std::size_t>(256 * width * height)) {}

  int width_;
  int height_;
  std::vector<std::uint8_t> bits_;
};

}  // namespace starwrest
