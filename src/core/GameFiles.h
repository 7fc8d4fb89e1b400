#pragma once

#include <string>
#include <vector>

namespace starwrest {

// Where a game's saved games lie, and which of them this run read or wrote:
// those are the run's own, which a rescue save may write again.
struct GameFiles {
  // The directory of the saved games; empty for the current directory.
  std::string directory;
  // The names (without "KDX") this run loaded or saved, the latest last.
  std::vector<std::string> ownNames;

  void own(const std::string& name) {
    std::erase(ownNames, name);
    ownNames.push_back(name);
  }
};

}  // namespace starwrest
