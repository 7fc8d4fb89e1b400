/*
 * Checks the installed PC font's glyphs, and the error for a font file that cannot be loaded.
 */
#include "platform/window/PcFont.h"

#include <gtest/gtest.h>

#include "platform/window/InstalledFont.h"

namespace starwrest {
namespace {

TEST(PcFont, EveryCodeHasItsGlyph) {
  REQUIRE_PC_FONT(font);
  for (int code = 0; code < 256; ++code) {
    // One lit pixel anywhere in the cell is enough; the shape is not checked.
    bool anyLit = false;
    for (int y = 0; y < font->cellHeight(); ++y) {
      for (int x = 0; x < font->cellWidth(); ++x) anyLit = anyLit || font->lit(static_cast<std::uint8_t>(code), x, y);
    }
    // Code page 437 shows these three as blanks, so they must have no lit pixel.
    const bool blank = code == 0 || code == 32 || code == 255;
    EXPECT_EQ(anyLit, !blank) << "code " << code;
  }
}

TEST(PcFont, NamesTheFileItCannotUse) {
  try {
    PcFont::loadFile("/nonexistent/Px_IBM_VGA9.ttf");
    // Reached only when loadFile returns without throwing.
    FAIL() << "a missing font file was accepted";
  } catch (const FontUnavailable& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/Px_IBM_VGA9.ttf"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace starwrest
