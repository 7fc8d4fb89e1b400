#include "platform/Console.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/Keys.h"
#include "platform/NumberText.h"

namespace starwrest {

namespace {

constexpr std::size_t kMaxLine = 255;

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The one item of a text reply: a quoted text, or the line without its
// blanks; nothing for two items.
std::optional<std::string> textItem(std::string_view line) {
  std::string_view rest = trimBlanks(line);
  if (!rest.empty() && rest.front() == '"') {
    const auto close = rest.find('"', 1);
    if (close == std::string_view::npos) return std::string(rest.substr(1));
    if (!trimBlanks(rest.substr(close + 1)).empty()) return std::nullopt;
    return std::string(rest.substr(1, close - 1));
  }
  if (rest.find(',') != std::string_view::npos) return std::nullopt;
  return std::string(rest);
}

// The value of a number reply: 0 for an empty line, nothing for anything but
// one number.
std::optional<double> numberItem(std::string_view line) {
  const std::optional<double> number = soleNumber(line);
  // A value beyond single precision is refused like any malformed reply.
  if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
  return number;
}

// A cleared cell takes the current colours, as CLS and the BIOS scroll give it:
// the background shows, and the cursor drawn on it has the foreground colour.
// The blink bit is left out, so that a cleared screen never blinks.
Cell blankCell(const TextScreen& screen) {
  return Cell{' ', static_cast<std::uint8_t>(screen.currentAttribute() & 0x7F)};
}

}  // namespace

void Console::locate(int row, int column) {
  screen_.cursorRow = std::clamp(row, 1, TextScreen::kRows);
  screen_.cursorColumn = std::clamp(column, 1, TextScreen::kColumns);
}

void Console::color(int foreground) { screen_.foreground = foreground & 31; }

void Console::color(int foreground, int background) {
  color(foreground);
  screen_.background = background & 15;
}

void Console::color(int foreground, int background, int border) {
  color(foreground, background);
  screen_.border = border & 15;
}

void Console::cls() {
  screen_.cells.fill(blankCell(screen_));
  screen_.cursorRow = 1;
  screen_.cursorColumn = 1;
}

void Console::scrollUp() {
  std::copy(screen_.cells.begin() + TextScreen::kColumns, screen_.cells.end(), screen_.cells.begin());
  std::fill(screen_.cells.end() - TextScreen::kColumns, screen_.cells.end(), blankCell(screen_));
  ++scrolls_;
}

void Console::newline() {
  screen_.cursorColumn = 1;
  if (screen_.cursorRow == TextScreen::kRows) {
    scrollUp();
  } else {
    ++screen_.cursorRow;
  }
}

void Console::wrapIfPending() {
  if (screen_.cursorColumn > TextScreen::kColumns) newline();
}

void Console::putCharacter(std::uint8_t character) {
  wrapIfPending();
  screen_.at(screen_.cursorRow, screen_.cursorColumn) = Cell{character, screen_.currentAttribute()};
  ++screen_.cursorColumn;
}

void Console::print(std::string_view cp437) {
  for (char c : cp437) putCharacter(static_cast<std::uint8_t>(c));
}

void Console::tab(int column) {
  wrapIfPending();
  if (screen_.cursorColumn > column) newline();
  while (screen_.cursorColumn < column) putCharacter(' ');
}

void Console::printNumber(float value) { print(printedNumber(value)); }

std::string Console::inputLine() {
  struct Echo {
    int row;
    int column;
    std::int64_t scrolls;  // screen scrolls before the character was echoed
  };
  std::string line;
  std::vector<Echo> echoed;  // where each typed character went
  screen_.cursorVisible = true;
  for (;;) {
    const Key key = waitKey();
    if (keys::isExtended(key) || key.size() != 1) continue;
    const auto c = static_cast<unsigned char>(key[0]);
    if (c == keys::kReturn) break;
    if (c == keys::kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      const Echo echo = echoed.back();
      echoed.pop_back();
      const int row = echo.row - static_cast<int>(scrolls_ - echo.scrolls);
      screen_.at(row, echo.column) = Cell{' ', screen_.currentAttribute()};
      screen_.cursorRow = row;
      screen_.cursorColumn = echo.column;
      continue;
    }
    if (c < 32 || line.size() >= kMaxLine) continue;
    wrapIfPending();
    echoed.push_back({screen_.cursorRow, screen_.cursorColumn, scrolls_});
    putCharacter(c);
    line.push_back(static_cast<char>(c));
  }
  screen_.cursorVisible = false;
  newline();
  return line;
}

template <typename Parse>
auto Console::askUntilParsed(std::string_view prompt, Parse parse) {
  for (;;) {
    print(prompt);
    print("? ");
    if (auto item = parse(inputLine())) return *item;
    redoFromStart();
  }
}

double Console::inputNumber(std::string_view prompt) { return askUntilParsed(prompt, numberItem); }

std::string Console::inputText(std::string_view prompt) { return askUntilParsed(prompt, textItem); }

void Console::redoFromStart() {
  print("Redo from start");
  newline();
}

void Console::beep() { frontend_.beep(); }

void Console::tone(double hertz, double ticks) { frontend_.playTone(hertz, ticks); }

std::optional<Key> Console::pollKey() {
  present();
  return frontend_.readKey(Nanoseconds::zero());
}

Console::PollResult Console::waitKeyPolls(std::int64_t maxPolls) {
  if (maxPolls <= 1) {
    // A single poll still lasts one poll length, so that the clock moves on.
    present();
    const auto length = static_cast<std::int64_t>(std::ceil(pollLength_.count()));
    return PollResult{frontend_.readKey(Nanoseconds(std::max<std::int64_t>(length, 1))), 1};
  }
  present();
  constexpr double kLongest = 3600e9;  // one hour per wait, in nanoseconds
  const double length = pollLength_.count() > 0 ? pollLength_.count() : 1;
  const double wanted = static_cast<double>(maxPolls) * length;
  const double timeout = std::min(kLongest, wanted);
  const Nanoseconds start = frontend_.now();
  auto key = frontend_.readKey(Nanoseconds(static_cast<std::int64_t>(std::ceil(timeout))));
  if (!key) {
    const auto passed = wanted <= kLongest ? maxPolls : static_cast<std::int64_t>(timeout / length);
    return PollResult{std::nullopt, std::max<std::int64_t>(1, passed)};
  }
  const auto elapsed = static_cast<double>((frontend_.now() - start).count());
  const auto passed = static_cast<std::int64_t>(std::min(elapsed / length, static_cast<double>(maxPolls)));
  return PollResult{std::move(key), std::clamp<std::int64_t>(passed + 1, 1, maxPolls)};
}

Key Console::waitKey() {
  for (;;) {
    auto result = waitKeyPolls(INT64_MAX);
    if (result.key) return *result.key;
  }
}

void Console::sleepFor(Nanoseconds duration) {
  present();
  if (duration > Nanoseconds::zero()) frontend_.sleepFor(duration);
}

}  // namespace starwrest
