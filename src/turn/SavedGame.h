#pragma once

#include <optional>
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

// What keeps a typed name from naming a file of the saves directory, in
// words; nothing for a fit name: 1 to 8 printable characters, none of them a
// period, a blank or one that separates paths or means something to a shell.
std::optional<std::string> fileNameProblem(std::string_view name);
bool isAcceptableFileName(std::string_view name);
// The file a typed name stands for: the name (in UTF-8, as the file system
// shows it) followed directly by "KDX".
std::string saveFileName(std::string_view name);
// The same file in the directory of the game's saved games.
std::string saveFilePath(const GameFiles& files, std::string_view name);

}  // namespace starwrest
