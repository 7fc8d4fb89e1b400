/*
 * Builds the lines shown when the window is too small: three sentences, rewrapped as one run of
 * words if any is too wide, then cut to the rows there are.
 */
#include "platform/terminal/TooSmallMessage.h"

#include <algorithm>
#include <sstream>

#include "platform/TextScreen.h"

namespace starwrest {

namespace {

// The words wrapped into lines of at most `width` characters; a word longer
// than that is cut.
std::vector<std::string> wrapped(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string line;
  for (std::string word; words >> word;) {
    // The 1 is the space before the word: at width 10, "Please" and "make" need 11, so "make"
    // starts a new line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    // A word this long has already flushed the line above, so its pieces stay in order. The width
    // must be at least 1, or erase would remove nothing and the loop never end.
    for (; word.size() > width; word.erase(0, width)) lines.push_back(word.substr(0, width));
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<std::string> tooSmallMessage(int columns, int rows, bool sizeKnown) {
  const std::string needed = std::to_string(TextScreen::kColumns) + " x " + std::to_string(TextScreen::kRows);
  std::vector<std::string> lines = {
      sizeKnown ? "Please make this window larger." : "This terminal does not tell its size.",
      "The game needs " + needed + " characters;",
      sizeKnown ? "this window has " + std::to_string(columns) + " x " + std::to_string(rows) + "."
                : "give them with: stty rows " + std::to_string(TextScreen::kRows) + " cols " +
                      std::to_string(TextScreen::kColumns),
  };
  const auto width = static_cast<std::size_t>(std::max(columns, 1));
  if (std::any_of(lines.begin(), lines.end(), [width](const std::string& line) { return line.size() > width; })) {
    lines = wrapped(lines[0] + " " + lines[1] + " " + lines[2], width);
  }
  // The min keeps resize from adding empty lines; negative rows count as 0.
  lines.resize(std::min(lines.size(), static_cast<std::size_t>(std::max(rows, 0))));
  return lines;
}

}  // namespace starwrest
