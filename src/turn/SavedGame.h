#pragma once

#include <string>
#include <string_view>

#include "core/Game.h"

namespace starwrest {

enum class FileOutcome { Refused, Finished };

// The save and load commands of the utility menu. Refused (after the error
// beep) when the typed name is no good or the file cannot be written or read;
// the running game is then left as it was.
FileOutcome saveGame(Game& game);
FileOutcome loadGame(Game& game);

// Replaces the running game by the saved one in `text`, leaving nothing of
// the game before: its last reports are gone and the load is counted. False,
// with the game left as it was, when the text is no saved game.
bool loadIntoGame(Game& game, std::string_view text);

// A typed name fit for a file of the current directory: 1 to 8 printable
// characters, none of them a period or "/".
bool isAcceptableFileName(std::string_view name);
// The file a typed name stands for: the name (in UTF-8, as the file system
// shows it) followed directly by "KDX".
std::string saveFileName(std::string_view name);

}  // namespace starwrest
