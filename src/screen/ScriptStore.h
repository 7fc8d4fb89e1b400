#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace starwrest {

// One item of a screen script: a text in code page 437, or a whole number.
using ScriptItem = std::variant<std::string, int>;

// A screen script: one flat sequence of items, named restore points at the
// first item of each screen, and the position of the next item to read.
class ScriptStore {
 public:
  struct RestorePoint {
    std::string name;
    std::size_t position;
  };

  // Reads the authoring format: items separated by commas, texts in double
  // quotes (UTF-8, kept in code page 437), whole numbers, and a "name:" line
  // before the line that holds a screen's first item. Malformed text stops the
  // program, as a fault in the game's own data.
  static ScriptStore parse(std::string_view utf8);

  // Moves the read position to the named point; an unknown name stops the program.
  void restore(std::string_view point);
  // The next item; reading past the last one stops the program.
  const ScriptItem& read();

  std::size_t position() const { return position_; }
  const std::vector<ScriptItem>& items() const { return items_; }
  const std::vector<RestorePoint>& restorePoints() const { return points_; }

 private:
  std::vector<ScriptItem> items_;
  std::vector<RestorePoint> points_;
  std::size_t position_ = 0;
};

// Stops the program with a message on stderr: the screen scripts are broken.
[[noreturn]] void scriptError(std::string_view message);

}  // namespace starwrest
