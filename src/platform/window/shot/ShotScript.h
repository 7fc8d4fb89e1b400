#pragma once

#include <cstdint>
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
// Blank lines and lines starting with # are skipped.
struct ShotScript {
  struct Keys {
    std::string cp437;
  };
  struct Wait {
    Nanoseconds duration;
  };
  struct Shot {
    std::string file;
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
