/*
 * Turns a 16-pixel TrueType font into a table of lit and unlit pixels for the characters of code
 * page 437. The installed fonts are tried in order through one loader, which starts SDL_ttf,
 * checks the cell size, copies the rendered glyphs and shuts the library down. Failures travel as
 * FontUnavailable, and their texts are gathered into the final message.
 */
#include "platform/window/PcFont.h"

#include <SDL_ttf.h>

#include <array>
#include <memory>

#include "platform/Cp437.h"

namespace starwrest {

namespace {

constexpr int kGlyphHeight = 16;

constexpr std::array<const char*, 2> kInstalledFonts = {
    "/usr/share/fonts/pc/Px_IBM_VGA9.ttf",
    "/usr/share/fonts/pc/Px_IBM_VGA8.ttf",
};

struct TtfLibrary {
  TtfLibrary() {
    // A throw here skips the destructor, so TTF_Quit runs only after a successful TTF_Init.
    if (TTF_Init() != 0) throw FontUnavailable(std::string("SDL_ttf cannot start: ") + TTF_GetError());
  }
  ~TtfLibrary() { TTF_Quit(); }
  TtfLibrary(const TtfLibrary&) = delete;
  TtfLibrary& operator=(const TtfLibrary&) = delete;
};

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The advance of a full block: the cell width of a fixed-width PC font.
int cellWidthOf(TTF_Font* font, const std::string& path) {
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, cp437ToUnicode(219), &minX, &maxX, &minY, &maxY, &advance) != 0 || advance < 8 ||
      advance > 9 || TTF_FontHeight(font) != kGlyphHeight) {
    throw FontUnavailable(path + " is not a PC font of 8 x 16 or 9 x 16 cells");
  }
  return advance;
}

}  // namespace

PcFont PcFont::loadFile(const std::string& path) {
  // Declared before the font and so destroyed after it: the font must be closed before TTF_Quit,
  // also when an exception leaves.
  TtfLibrary library;
  FontHandle font(TTF_OpenFont(path.c_str(), kGlyphHeight), &TTF_CloseFont);
  if (!font) throw FontUnavailable("cannot open " + path + ": " + TTF_GetError());
  TTF_SetFontHinting(font.get(), TTF_HINTING_MONO);
  PcFont result(cellWidthOf(font.get(), path), kGlyphHeight);
  for (int code = 0; code < 256; ++code) {
    const char32_t character = cp437ToUnicode(static_cast<std::uint8_t>(code));
    // Skipped characters stay blank, since the bits start at zero.
    if (character == U' ' || character == 0xA0 || !TTF_GlyphIsProvided32(font.get(), character)) continue;
    SurfaceHandle glyph(TTF_RenderGlyph32_Solid(font.get(), character, SDL_Color{255, 255, 255, 255}), &SDL_FreeSurface);
    if (!glyph) continue;
    // What exceeds the cell is cut off, or it would land in the next row or character.
    const int width = std::min(glyph->w, result.width_);
    const int height = std::min(glyph->h, result.height_);
    const auto* pixels = static_cast<const std::uint8_t*>(glyph->pixels);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // In a 9 x 16 font, code 65 at x 3, y 2 is (65 * 16 + 2) * 9 + 3 = 9381.
        const std::size_t index = (static_cast<std::size_t>(code * result.height_ + y)) * static_cast<std::size_t>(result.width_) +
                                  static_cast<std::size_t>(x);
        // A solid rendering has one byte a pixel, 0 being background; its rows lie pitch bytes
        // apart, which can exceed the width.
        result.bits_[index] = pixels[y * glyph->pitch + x] != 0 ? 1 : 0;
      }
    }
  }
  return result;
}

PcFont PcFont::loadInstalled() {
  std::string tried;
  for (const char* path : kInstalledFonts) {
    try {
      return loadFile(path);
    } catch (const FontUnavailable& error) {
      tried += std::string("\n  ") + error.what();
    }
  }
  throw FontUnavailable(
      "The window needs the VGA font of the Debian package fonts-pc (sudo apt-get install fonts-pc)." + tried);
}

}  // namespace starwrest
