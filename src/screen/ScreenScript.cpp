/*
 * Interprets a screen script item by item. A text that equals a command word takes its arguments
 * from the following items of the same store; other texts are drawn as lines, one row below the
 * last. The row and colour live in a ScreenCursor for one call, so a screen starts at row 1 in
 * white on blue, while the read position stays in the store for the next call.
 */
#include "screen/ScreenScript.h"

#include <cstdint>

#include "core/Delays.h"
#include "screen/DirectVideo.h"

namespace starwrest {

namespace {

const std::string& readText(ScriptStore& store) {
  const auto* text = std::get_if<std::string>(&store.read());
  if (text == nullptr) scriptError("a number where a command or a text line belongs");
  return *text;
}

int readNumber(ScriptStore& store) {
  const auto* number = std::get_if<int>(&store.read());
  if (number == nullptr) scriptError("a text where a command expects a number");
  return *number;
}

// What one call keeps: the row of the last text line and the colour of the next.
struct ScreenCursor {
  int line = 0;
  std::uint8_t attribute = makeAttribute(15, 1);
};

void drawTextLine(Console& console, ScreenCursor& cursor, const std::string& text) {
  ++cursor.line;
  // After the last row the text goes on at row 1, with a beep.
  if (cursor.line > TextScreen::kRows || cursor.line < 1) {
    cursor.line = 1;
    console.beep();
  }
  videoWrite(console, text, cursor.line, 1, cursor.attribute);
}

}  // namespace

void runScreenScript(Game& game, ScriptStore& store, std::string& answer) {
  Console& console = game.console;
  ScreenCursor cursor;
  for (;;) {
    const std::string& item = readText(store);
    if (item == "END OF SCREEN") return;
    if (item == "fade") {
      // Read in a statement of its own, because C++ does not fix the order in which a call's
      // arguments are evaluated and the foreground stands first in the script.
      const int foreground = readNumber(store);
      console.color(foreground, readNumber(store));
      console.cls();
    } else if (item == "locate") {
      // One less, since drawTextLine steps down before it writes: locate 5 stores 4 and the next
      // text lands on row 5.
      cursor.line = readNumber(store) - 1;
    } else if (item == "color") {
      const int foreground = readNumber(store);
      cursor.attribute = makeAttribute(foreground, readNumber(store));
    } else if (item == "pause") {
      waitAnyKey(game);
    } else if (item == "inkey") {
      // The item after the command lists the allowed keys; an empty text accepts any ordinary key.
      answer = readKeyFromSet(console, readText(store));
    } else {
      drawTextLine(console, cursor, item);
    }
  }
}

void playScreen(Game& game, ScriptStore& store, std::string_view point, std::string& answer) {
  store.restore(point);
  runScreenScript(game, store, answer);
}

}  // namespace starwrest
