/*
 * Turns the text of a shot script into a seed and an ordered list of steps. Each line is split at
 * its first space into a command and its argument, which helpers then convert and check. The first
 * line that cannot be read ends the parse with a ShotScriptError naming its number, so a caller
 * gets a whole script or none.
 */
#include "platform/window/shot/ShotScript.h"

#include <charconv>
#include <chrono>
#include <sstream>

#include "platform/Cp437.h"
#include "platform/Keys.h"
#include "platform/TextScreen.h"

namespace starwrest {

namespace {

// The largest icon the tool draws, in pixels a side.
constexpr int kLargestIcon = 1024;

std::string unescape(std::string_view text, int line) {
  std::string keys;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      keys.push_back(text[i]);
      continue;
    }
    // Steps onto the character after the backslash; if there is none, the escape is incomplete.
    if (++i == text.size()) throw ShotScriptError("line " + std::to_string(line) + ": a lone \\ at the end");
    switch (text[i]) {
      case 'r': keys.push_back(keys::kReturn); break;
      case 'b': keys.push_back(keys::kBackspace); break;
      case 'e': keys.push_back(keys::kEscape); break;
      case '\\': keys.push_back('\\'); break;
      default: throw ShotScriptError("line " + std::to_string(line) + ": unknown escape \\" + text[i]);
    }
  }
  // The whole text is converted after the escapes are replaced, since a character outside ASCII
  // takes several bytes in UTF-8 and cannot be converted byte by byte.
  return utf8ToCp437(keys);
}

template <typename Number>
Number numberArgument(std::string_view text, int line) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end is compared too: 12x is
  // refused although 12 was read. Empty text yields an error code.
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
    throw ShotScriptError("line " + std::to_string(line) + ": not a number: " + std::string(text));
  }
  return value;
}

// FILE SIZE ROW COLUMN ROWS COLUMNS, the block inside the 80 x 25 screen.
ShotScript::Shot iconShot(std::string_view argument, int line) {
  std::istringstream words{std::string(argument)};
  std::string file;
  std::string numbers[5];
  words >> file;
  for (std::string& number : numbers) words >> number;
  std::string rest;
  // Extraction stops at the first missing word, so an empty last number reveals any shortage. A
  // seventh word is refused as well, which means that an icon's file name cannot contain spaces.
  if (file.empty() || numbers[4].empty() || (words >> rest)) {
    throw ShotScriptError("line " + std::to_string(line) + ": icon FILE SIZE ROW COLUMN ROWS COLUMNS");
  }
  const ShotScript::IconArea area{numberArgument<int>(numbers[0], line), numberArgument<int>(numbers[1], line),
                                  numberArgument<int>(numbers[2], line), numberArgument<int>(numbers[3], line),
                                  numberArgument<int>(numbers[4], line)};
  // Compared without sums, which a huge number would overflow.
  const bool inside = area.size > 0 && area.size <= kLargestIcon && area.row >= 1 && area.column >= 1 &&
                      area.rows >= 1 && area.columns >= 1 && area.row <= TextScreen::kRows &&
                      area.column <= TextScreen::kColumns && area.rows <= TextScreen::kRows - area.row + 1 &&
                      area.columns <= TextScreen::kColumns - area.column + 1;
  // The limits count the starting cell itself: a block starting at column 71 of 80 may be up to 80
  // - 71 + 1 = 10 columns wide.
  if (!inside) throw ShotScriptError("line " + std::to_string(line) + ": the icon's cells are off the screen");
  return {file, area};
}

}  // namespace

ShotScript parseShotScript(std::string_view text) {
  ShotScript script;
  std::istringstream lines{std::string(text)};
  std::string lineText;
  for (int line = 1; std::getline(lines, lineText); ++line) {
    // getline removes the line feed alone, so a file with CR LF line ends would otherwise leave a
    // carriage return in each argument.
    if (!lineText.empty() && lineText.back() == '\r') lineText.pop_back();
    if (lineText.empty() || lineText.front() == '#') continue;
    const std::string_view whole(lineText);
    const std::size_t space = whole.find(' ');
    const std::string_view command = whole.substr(0, space);
    const std::string_view argument = space == std::string_view::npos ? std::string_view{} : whole.substr(space + 1);
    // Once a step has been read, a seed line falls through to the last branch and is refused. Of
    // several seed lines before the first step, the last one counts.
    if (command == "seed" && script.steps.empty()) {
      script.seed = numberArgument<std::uint64_t>(argument, line);
    } else if (command == "keys") {
      script.steps.emplace_back(ShotScript::Keys{unescape(argument, line)});
    } else if (command == "wait") {
      const std::chrono::duration<double> seconds(numberArgument<double>(argument, line));
      script.steps.emplace_back(ShotScript::Wait{std::chrono::duration_cast<Nanoseconds>(seconds)});
    } else if (command == "shot" && !argument.empty()) {
      // The file name is the whole rest of the line, spaces included.
      script.steps.emplace_back(ShotScript::Shot{std::string(argument), std::nullopt});
    } else if (command == "icon") {
      script.steps.emplace_back(iconShot(argument, line));
    } else {
      throw ShotScriptError("line " + std::to_string(line) + ": cannot read: " + lineText);
    }
  }
  return script;
}

}  // namespace starwrest
