/*
 * Packs 32-bit pixels into RGB bytes and hands them to libpng's simplified writer; the overload
 * for a picture wraps its pixels in a span and takes the same path.
 */
#include "platform/window/PngFile.h"

#include <png.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace starwrest {

void writePng(std::span<const std::uint32_t> pixels, int width, int height, const std::string& path) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(pixels.size() * 3);
  for (const std::uint32_t pixel : pixels) {
    // The top byte is dropped: 0xFFAA5500 gives AA, 55, 00.
    rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
    rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
    rgb.push_back(static_cast<std::uint8_t>(pixel));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // A row stride of 0 means rows without padding. libpng reads by the dimensions, so the span must
  // hold width * height pixels.
  if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + path + ": " + image.message);
  }
}

void writePng(const ScreenPicture& picture, const std::string& path) {
  const auto count = static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height());
  writePng({picture.pixels(), count}, picture.width(), picture.height(), path);
}

}  // namespace starwrest
