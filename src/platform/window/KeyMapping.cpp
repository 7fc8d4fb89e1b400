#include "platform/window/KeyMapping.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/Cp437.h"
#include "platform/Keys.h"

namespace starwrest {

namespace {

using keys::KeyName;
using keys::Modifier;

// The keys whose PC code depends on the modifier held.
std::optional<KeyName> nameOf(SDL_Keycode keycode) {
  switch (keycode) {
    case SDLK_UP: return KeyName::Up;
    case SDLK_DOWN: return KeyName::Down;
    case SDLK_LEFT: return KeyName::Left;
    case SDLK_RIGHT: return KeyName::Right;
    case SDLK_HOME: return KeyName::Home;
    case SDLK_END: return KeyName::End;
    case SDLK_PAGEUP: return KeyName::PageUp;
    case SDLK_PAGEDOWN: return KeyName::PageDown;
    case SDLK_INSERT: return KeyName::Insert;
    case SDLK_DELETE: return KeyName::Delete;
    case SDLK_TAB: return KeyName::Tab;
    case SDLK_F11: return keys::functionKeyName(11);
    case SDLK_F12: return keys::functionKeyName(12);
    default: break;
  }
  if (keycode >= SDLK_F1 && keycode <= SDLK_F10) return keys::functionKeyName(keycode - SDLK_F1 + 1);
  return std::nullopt;
}

// AltGr, which types characters on many keyboards, is no Alt.
Modifier heldModifier(Uint16 modifiers) {
  if ((modifiers & KMOD_ALT) != 0 && (modifiers & KMOD_MODE) == 0) return Modifier::Alt;
  if ((modifiers & KMOD_CTRL) != 0) return Modifier::Control;
  if ((modifiers & KMOD_SHIFT) != 0) return Modifier::Shift;
  return Modifier::None;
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

// The character keys of the main block, whose keycode is their unshifted character.
bool typesText(SDL_Keycode keycode) { return keycode > ' ' && keycode < 127; }

// Ctrl with a letter, [, \ or ] gives the control character of the PC
// keyboard (Ctrl+A is 1, Ctrl+[ is ESC), as a terminal sends it.
std::optional<Key> controlCharacter(SDL_Keycode keycode) {
  if (keycode >= SDLK_a && keycode <= SDLK_z) return Key(1, static_cast<char>(keycode - SDLK_a + 1));
  if (keycode >= SDLK_LEFTBRACKET && keycode <= SDLK_RIGHTBRACKET) {
    return Key(1, static_cast<char>(keycode - SDLK_LEFTBRACKET + keys::kEscape));
  }
  return std::nullopt;
}

}  // namespace

std::optional<Key> keyForKeyDown(SDL_Keycode keycode, Uint16 modifiers) {
  if ((modifiers & KMOD_NUM) == 0) keycode = keypadMovement(keycode);
  const Modifier modifier = heldModifier(modifiers);
  char character = 0;
  switch (keycode) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: character = keys::kReturn; break;
    case SDLK_BACKSPACE: character = keys::kBackspace; break;
    case SDLK_ESCAPE: character = keys::kEscape; break;
    default: break;
  }
  if (character != 0) return modifier == Modifier::Alt ? keys::altKey(static_cast<char32_t>(character)) : Key(1, character);
  if (const auto name = nameOf(keycode)) return keys::pcKey(*name, modifier);
  if (modifier == Modifier::Alt && typesText(keycode)) return keys::altKey(static_cast<char32_t>(keycode));
  if (modifier == Modifier::Control) return controlCharacter(keycode);
  return std::nullopt;
}

std::optional<Key> KeyMapper::keyDown(SDL_Keycode keycode, Uint16 modifiers) {
  auto key = keyForKeyDown(keycode, modifiers);
  dropText_ = key && typesText(keycode);
  return key;
}

std::vector<Key> KeyMapper::text(std::string_view utf8) {
  if (std::exchange(dropText_, false)) return {};
  return keysForText(utf8);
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
