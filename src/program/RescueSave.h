#pragma once

#include <string>
#include <string_view>

#include "core/GameFiles.h"
#include "core/GameState.h"

namespace starwrest {

// The saved game the program writes when it is told to stop during a game,
// and the names it takes when that one is another game's: RESCUE1 to RESCUE9.
inline constexpr std::string_view kRescueName = "RESCUE";
inline constexpr int kMostRescueNumber = 9;

// A stop whose game could be saved nowhere ends with this exit status.
inline constexpr int kNotSavedStatus = 3;

// What the rescue's message needs to tell how to carry on.
struct CarryOn {
  // The program as it was started: its name when found in PATH, else the
  // path it was started by.
  std::string program;
  // The working directory at the start, absolute: the one the message names
  // for the rescue's first place when no saves directory was given and the
  // working directory can no longer be told (removed since).
  std::string startDirectory;
  // The options that must come again to carry on the same game (the
  // computer's seats and level), as shell words.
  std::string options;
  // The option that names the directory of saved games (--saves DIR or
  // --user-saves), as shell words; empty when none was given. A rescue that
  // goes elsewhere names its own directory in its place.
  std::string savesOption;
};

struct RescueOutcome {
  bool saved = false;
  // The name the game was saved under (RESCUE, RESCUE1 ...), when it was.
  std::string name;
  // The line for standard error: where the game is and how to carry on, or
  // where it could not be saved and why.
  std::string message;
};

// Writes the state as a saved game in the saves directory (the current one
// when none was given), through the same atomic write as every save: as the
// rescue name this run loaded or wrote, else under the first of RESCUE,
// RESCUE1 ... RESCUE9 that no file has, never over another game. Where the
// directory refuses, the player's saves directory, the home directory and the
// temporary directory (a file only the player can read) are tried in turn.
RescueOutcome writeRescueSave(const GameState& state, const GameFiles& files, const CarryOn& carryOn,
                              std::string_view program);

}  // namespace starwrest
