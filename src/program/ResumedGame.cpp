#include "program/ResumedGame.h"

#include <filesystem>

#include "platform/Cp437.h"
#include "platform/Files.h"
#include "turn/SaveFile.h"
#include "turn/SavedGame.h"

namespace starwrest {

SavedGameFile readSavedGameFile(const std::string& name) {
  // The command line's name is UTF-8; the game names its files in the PC's
  // characters, one of which may take several bytes here (MÜNCHEN1 has eight).
  const std::string pcName = utf8ToCp437(name);
  if (!isAcceptableFileName(pcName)) {
    return {std::nullopt, "\"" + name + "\" is no saved game's name: 1 to 8 characters, no period, blank or /"};
  }
  const std::string file = saveFileName(pcName);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {std::nullopt, "there is no saved game " + file + " here"};
  std::optional<std::string> text = readWholeFile(file);
  if (!text) return {std::nullopt, "cannot read " + file};
  if (!readSavedGame(*text, initialGameState())) {
    return {std::nullopt, file + " is not a saved game that can be played"};
  }
  return {std::move(text), ""};
}

void takeOverSavedGame(Game& game, std::string_view text) {
  loadIntoGame(game, text);
  for (int p = 1; p <= game.state.playerCount; ++p) {
    Player& player = game.state.players[static_cast<std::size_t>(p)];
    player.fullName = player.shortName.substr(0, player.shortName.find_last_not_of(' ') + 1);
  }
}

}  // namespace starwrest
