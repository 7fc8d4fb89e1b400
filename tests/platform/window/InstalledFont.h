/*
 * Gives window tests one shared PcFont, or the reason why there is none.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/window/PcFont.h"

namespace starwrest {

// The installed PC font, loaded once; tests that need it skip without it.
inline const PcFont* installedFont(std::string& whyMissing) {
  // Declared before font, whose initialiser writes to it.
  static std::string error;
  // A failed load is kept as null too, so it is not tried again for each test.
  static const std::unique_ptr<PcFont> font = []() -> std::unique_ptr<PcFont> {
    try {
      return std::make_unique<PcFont>(PcFont::loadInstalled());
    } catch (const FontUnavailable& e) {
      error = e.what();
      return nullptr;
    }
  }();
  whyMissing = error;
  return font.get();
}

// Use it directly in a test's body: GTEST_SKIP returns from the function it stands in.
#define REQUIRE_PC_FONT(font)                                          \
  std::string whyFontMissing;                                          \
  const PcFont* font = installedFont(whyFontMissing);                  \
  if (font == nullptr) GTEST_SKIP() << "no PC font: " << whyFontMissing

}  // namespace starwrest
