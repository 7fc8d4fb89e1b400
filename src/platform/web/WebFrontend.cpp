#include "platform/web/WebFrontend.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "platform/Cp437.h"
#include "platform/Keys.h"
#include "platform/PcColours.h"
#include "platform/web/BrowserKeys.h"

namespace starwrest {

namespace {

// A key in the page's queue: a character, or 0x100 plus the scan code of an extended key.
constexpr int kExtended = 0x100;
constexpr int kNoKey = -1;
// What a wait answers when the page asks the game to stop (else 1 for a key, 0 when the time is up).
constexpr int kStopped = -1;

// A wait's overrun beyond this is no timer's lateness and is not made up.
constexpr Nanoseconds kMostOverslept = std::chrono::milliseconds(50);

static_assert(sizeof(Cell) == 2, "the page reads the cells as pairs of bytes");

EM_JS(void, pageStart, (const std::uint32_t* unicode, const std::uint32_t* palette), {
  Module.page.start(HEAPU32.slice(unicode >> 2, (unicode >> 2) + 256),
                    HEAPU32.slice(palette >> 2, (palette >> 2) + 16));
});

EM_JS(void, pagePresent,
      (const Cell* cells, int cellBytes, int cursorRow, int cursorColumn, int cursorVisible, int border,
       int blinkEnabled),
      {
        Module.page.present(HEAPU8.subarray(cells, cells + cellBytes), cursorRow, cursorColumn, cursorVisible !== 0,
                            border, blinkEnabled !== 0);
      });

EM_JS(void, pageEnd, (int ending, const char* line), { Module.page.end(ending, UTF8ToString(line)); });

EM_JS(int, pageTakeKey, (), { return Module.page.takeKey(); });

EM_JS(void, pageTone, (double hertz, double seconds), { Module.page.tone(hertz, seconds); });

EM_ASYNC_JS(int, pageWait, (double milliseconds, int untilKey), {
  return await Module.page.wait(milliseconds, untilKey !== 0);
});

constexpr double kBeepHertz = 800;
constexpr double kBeepSeconds = 0.25;
constexpr double kTicksPerSecond = 18.2;

double milliseconds(Nanoseconds duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

void quitIfStopped(int answer) {
  if (answer == kStopped) throw QuitRequested{};
}

}  // namespace

WebFrontend::WebFrontend() {
  std::array<std::uint32_t, 256> unicode{};
  for (int code = 0; code < 256; ++code) unicode[static_cast<std::size_t>(code)] = cp437ToUnicode(static_cast<std::uint8_t>(code));
  std::array<std::uint32_t, 16> palette{};
  for (int colour = 0; colour < 16; ++colour) palette[static_cast<std::size_t>(colour)] = pcColour(colour);
  pageStart(unicode.data(), palette.data());
}

void WebFrontend::present(const TextScreen& screen) {
  pagePresent(screen.cells.data(), static_cast<int>(sizeof(screen.cells)), screen.cursorRow,
              std::min(screen.cursorColumn, TextScreen::kColumns), screen.cursorVisible ? 1 : 0, screen.border & 15,
              screen.blinkEnabled ? 1 : 0);
}

std::optional<Key> WebFrontend::readKey(Nanoseconds timeout) {
  overslept_ = Nanoseconds::zero();
  int key = pageTakeKey();
  if (key == kNoKey && timeout > Nanoseconds::zero()) {
    quitIfStopped(pageWait(milliseconds(timeout), 1));
    key = pageTakeKey();
  }
  if (key == kNoKey) return std::nullopt;
  if (key >= kExtended) return Key{'\0', static_cast<char>(key - kExtended)};
  return Key(1, static_cast<char>(key));
}

void WebFrontend::playTone(double hertz, double ticks) { pageTone(hertz, ticks / kTicksPerSecond); }

void WebFrontend::beep() { pageTone(kBeepHertz, kBeepSeconds); }

Nanoseconds WebFrontend::now() {
  return std::chrono::duration_cast<Nanoseconds>(std::chrono::duration<double, std::milli>(emscripten_get_now()));
}

void WebFrontend::sleepFor(Nanoseconds duration) {
  const Nanoseconds asked = std::max(duration - overslept_, Nanoseconds::zero());
  overslept_ = std::max(overslept_ - duration, Nanoseconds::zero());
  if (asked == Nanoseconds::zero() && duration > Nanoseconds::zero()) return;
  const Nanoseconds start = now();
  quitIfStopped(pageWait(milliseconds(asked), 0));
  overslept_ = std::clamp(now() - start - asked, Nanoseconds::zero(), kMostOverslept);
}

void endPage(PageEnding ending, std::string_view line) {
  const std::string text(line);
  pageEnd(static_cast<int>(ending), text.c_str());
}

}  // namespace starwrest

// The page's key presses: the PC key they give, packed as the queue holds
// it, or -1 when the press is none of the game's and stays the browser's.
extern "C" int starwrest_browser_key(const char* key, const char* code, int modifiers) {
  using namespace starwrest;
  const auto pcKey = keyForBrowserKey({key, code, static_cast<unsigned>(modifiers)});
  if (!pcKey) return kNoKey;
  if (keys::isExtended(*pcKey)) return kExtended + static_cast<std::uint8_t>((*pcKey)[1]);
  return static_cast<std::uint8_t>((*pcKey)[0]);
}
