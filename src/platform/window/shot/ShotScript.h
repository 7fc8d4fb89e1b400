#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Frontend.h"

namespace starwrest {

// A scripted run of the game for pictures. One command a line:
//   seed N        the random seed (before anything else)
//   keys TEXT     keys to type; \r RETURN, \b BACKSPACE, \e ESC, \\ a backslash
//   wait SECONDS  let the game wait that long for the next key (the ticker runs)
//   shot FILE     save the screen as the game waits for its next key
//   icon FILE SIZE ROW COLUMN ROWS COLUMNS
//                 the same, as a square icon of SIZE pixels showing that block of cells
// Blank lines and lines starting with # are skipped.
struct ShotScript {
  struct Keys {
    std::string cp437;
  };
  struct Wait {
    Nanoseconds duration;
  };
  // A block of cells, counted from 1, shown in a square of `size` pixels.
  struct IconArea {
    int size, row, column, rows, columns;
    friend bool operator==(const IconArea&, const IconArea&) = default;
  };
  struct Shot {
    std::string file;
    std::optional<IconArea> icon;
  };
  using Step = std::variant<Keys, Wait, Shot>;

  std::uint64_t seed = 1;
  std::vector<Step> steps;
};

struct ShotScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

ShotScript parseShotScript(std::string_view text);

}  // namespace starwrest
