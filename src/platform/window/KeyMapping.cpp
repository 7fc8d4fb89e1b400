#include "platform/window/KeyMapping.h"

#include <memory>
#include <string>

#include "platform/Cp437.h"
#include "platform/Keys.h"

namespace starwrest {

namespace {

// PC scan codes of the extended keys.
std::optional<char> scanCodeOf(SDL_Keycode keycode) {
  switch (keycode) {
    case SDLK_UP: return 'H';
    case SDLK_DOWN: return 'P';
    case SDLK_LEFT: return 'K';
    case SDLK_RIGHT: return 'M';
    case SDLK_HOME: return 'G';
    case SDLK_END: return 'O';
    case SDLK_PAGEUP: return 'I';
    case SDLK_PAGEDOWN: return 'Q';
    case SDLK_INSERT: return 'R';
    case SDLK_DELETE: return 'S';
    case SDLK_F11: return static_cast<char>(0x85);
    case SDLK_F12: return static_cast<char>(0x86);
    default: break;
  }
  if (keycode >= SDLK_F1 && keycode <= SDLK_F10) return static_cast<char>(0x3B + (keycode - SDLK_F1));
  return std::nullopt;
}

// The keypad's second meaning, with Num Lock off.
SDL_Keycode keypadMovement(SDL_Keycode keycode) {
  switch (keycode) {
    case SDLK_KP_8: return SDLK_UP;
    case SDLK_KP_2: return SDLK_DOWN;
    case SDLK_KP_4: return SDLK_LEFT;
    case SDLK_KP_6: return SDLK_RIGHT;
    case SDLK_KP_7: return SDLK_HOME;
    case SDLK_KP_1: return SDLK_END;
    case SDLK_KP_9: return SDLK_PAGEUP;
    case SDLK_KP_3: return SDLK_PAGEDOWN;
    case SDLK_KP_0: return SDLK_INSERT;
    case SDLK_KP_PERIOD: return SDLK_DELETE;
    default: return keycode;
  }
}

}  // namespace

std::optional<Key> keyForKeyDown(SDL_Keycode keycode, Uint16 modifiers) {
  if ((modifiers & KMOD_NUM) == 0) keycode = keypadMovement(keycode);
  switch (keycode) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key(1, keys::kReturn);
    case SDLK_BACKSPACE: return Key(1, keys::kBackspace);
    case SDLK_ESCAPE: return Key(1, keys::kEscape);
    case SDLK_TAB: return Key(1, '\t');
    default: break;
  }
  if (const auto scanCode = scanCodeOf(keycode)) return keys::extended(*scanCode);
  return std::nullopt;
}

std::vector<Key> keysForText(std::string_view utf8) {
  std::vector<Key> result;
  const char* utf32 = SDL_BYTEORDER == SDL_LIL_ENDIAN ? "UTF-32LE" : "UTF-32BE";
  // The text goes in with its terminating zero, so that the result ends with a
  // whole zero character (SDL_iconv_string itself adds only a zero byte).
  const std::string text(utf8);
  const std::unique_ptr<char, decltype(&SDL_free)> wide(SDL_iconv_string(utf32, "UTF-8", text.c_str(), text.size() + 1),
                                                        &SDL_free);
  if (!wide) return result;
  for (const auto* c = reinterpret_cast<const Uint32*>(wide.get()); *c != 0; ++c) {
    if (const auto code = unicodeToCp437(static_cast<char32_t>(*c)); code && *code >= 32) {
      result.push_back(Key(1, static_cast<char>(*code)));
    }
  }
  return result;
}

}  // namespace starwrest
