#include "platform/window/KeyMapping.h"

#include <memory>
#include <string>
#include <utility>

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

// Right Alt held without another Alt, Ctrl or AltGr: AltGr on many layouts,
// which X11 reports as right Alt (and never as KMOD_MODE).
bool rightAltAlone(Uint16 modifiers) {
  return (modifiers & KMOD_RALT) != 0 && (modifiers & (KMOD_LALT | KMOD_CTRL | KMOD_MODE)) == 0;
}

// Whether the text a press with right Alt typed is what the key types without
// AltGr: its own character in either case, or with Shift any character of the
// US keyboard's main block (right Alt and Shift on a layout without AltGr).
bool typesItsOwnCharacter(SDL_Keycode keycode, Uint16 modifiers, std::string_view utf8) {
  if (utf8.size() != 1) return false;
  const auto c = static_cast<unsigned char>(utf8[0]);
  if (c == keycode || (keycode >= SDLK_a && keycode <= SDLK_z && c == keycode - SDLK_a + 'A')) return true;
  return (modifiers & KMOD_SHIFT) != 0 && typesText(c);
}

}  // namespace

std::optional<Key> keyForKeyDown(SDL_Keycode keycode, Uint16 modifiers) {
  if ((modifiers & KMOD_NUM) == 0) keycode = keypadMovement(keycode);
  const Modifier modifier = heldModifier(modifiers);
  switch (keycode) {
    case SDLK_KP_ENTER: return keys::mainBlockKey(keys::kReturn, modifier);
    case SDLK_RETURN:
    case SDLK_BACKSPACE:
    case SDLK_ESCAPE: return keys::mainBlockKey(static_cast<char32_t>(keycode), modifier);
    default: break;
  }
  if (const auto name = nameOf(keycode)) return keys::pcKey(*name, modifier);
  if ((modifier == Modifier::Alt || modifier == Modifier::Control) && typesText(keycode)) {
    return keys::mainBlockKey(static_cast<char32_t>(keycode), modifier);
  }
  return std::nullopt;
}

std::vector<Key> KeyMapper::keyDown(SDL_Keycode keycode, Uint16 modifiers) {
  std::vector<Key> result;
  if (auto key = endOfEvents()) result.push_back(std::move(*key));
  if (rightAltAlone(modifiers) && typesText(keycode)) {
    held_ = Press{keycode, modifiers};
    dropText_ = false;
    return result;
  }
  auto key = keyForKeyDown(keycode, modifiers);
  dropText_ = key && typesText(keycode);
  if (key) result.push_back(std::move(*key));
  return result;
}

std::vector<Key> KeyMapper::text(std::string_view utf8) {
  if (const auto press = std::exchange(held_, std::nullopt)) {
    if (!typesItsOwnCharacter(press->keycode, press->modifiers, utf8)) return keysForText(utf8);  // AltGr
    return {*keyForKeyDown(press->keycode, press->modifiers)};
  }
  if (std::exchange(dropText_, false)) return {};
  return keysForText(utf8);
}

std::optional<Key> KeyMapper::endOfEvents() {
  const auto press = std::exchange(held_, std::nullopt);
  if (!press) return std::nullopt;
  dropText_ = true;
  return keyForKeyDown(press->keycode, press->modifiers);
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
    if (auto key = keys::typedKey(static_cast<char32_t>(*c))) result.push_back(std::move(*key));
  }
  return result;
}

}  // namespace starwrest
