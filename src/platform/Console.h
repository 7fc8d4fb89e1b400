#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Frontend.h"
#include "platform/TextScreen.h"

namespace starwrest {

// The time one keyboard poll stands for. A fraction of a nanosecond counts: on
// a fast machine a poll is worth only a few.
using PollLength = std::chrono::duration<double, std::nano>;

// The virtual PC as the game sees it: the text screen with a BASIC-style
// console on it (cursor, colours, printing, line input, questions), the
// keyboard, the speaker and the clock. Written once over any front end.
class Console {
 public:
  explicit Console(Frontend& frontend) : frontend_(frontend) {}

  TextScreen& screen() { return screen_; }
  const TextScreen& screen() const { return screen_; }

  // Output. Printing writes at the cursor in the current colours, wraps after
  // column 80 and scrolls the screen up when a new line is needed below row 25.
  void locate(int row, int column);
  void color(int foreground);
  void color(int foreground, int background);
  void color(int foreground, int background, int border);
  void cls();
  void print(std::string_view cp437);
  void newline();
  void tab(int column);
  void printNumber(float value);  // free format with its trailing blank

  // Input. A typed line, echoed in the current colours; BACKSPACE erases, RETURN
  // ends and moves the cursor to the start of the next line.
  std::string inputLine();
  // The question form: prints the prompt and "? ", takes exactly one item and
  // answers a malformed reply with "Redo from start" and the same question.
  double inputNumber(std::string_view prompt);
  std::string inputText(std::string_view prompt);
  // The answer to a refused reply: "Redo from start" on a line of its own.
  void redoFromStart();

  // Sound.
  void beep();
  void tone(double hertz, double ticks);

  // Keyboard. A poll looks once without waiting.
  std::optional<Key> pollKey();
  // Waits for a key for at most `maxPolls` keyboard polls and says how many
  // polls passed (the poll that found the key included).
  struct PollResult {
    std::optional<Key> key;
    std::int64_t polls = 0;
  };
  PollResult waitKeyPolls(std::int64_t maxPolls);
  // Waits as long as it takes.
  Key waitKey();
  PollLength pollLength() const { return pollLength_; }
  void setPollLength(PollLength length) { pollLength_ = length; }

  // Time.
  Nanoseconds now() { return frontend_.now(); }
  void sleepFor(Nanoseconds duration);
  void present() { frontend_.present(screen_); }

 private:
  void putCharacter(std::uint8_t character);
  void wrapIfPending();
  void scrollUp();
  // Asks until `parse` makes an item of the reply, answering each refused one.
  template <typename Parse>
  auto askUntilParsed(std::string_view prompt, Parse parse);

  Frontend& frontend_;
  TextScreen screen_;
  PollLength pollLength_ = std::chrono::milliseconds(20);
  std::int64_t scrolls_ = 0;  // lets line input follow its echo when the screen scrolls
};

}  // namespace starwrest
