#include "turn/SavedGame.h"

#include "platform/Cp437.h"
#include "platform/Files.h"
#include "screen/Boxes.h"
#include "screen/TextAt.h"
#include "turn/SaveFile.h"

namespace starwrest {

namespace {

constexpr std::size_t kLongestName = 8;

// The characters a DOS file name could carry: no control characters, no
// blank, no period and none of the characters that separate paths or mean
// something to a shell or another file system, so a save stays in the current
// directory under a plain name.
bool isNameCharacter(char c) {
  constexpr std::string_view kForbidden = " .\"*+,/:;<=>?[\\]|";
  const auto code = static_cast<unsigned char>(c);
  return code >= 32 && code != 127 && kForbidden.find(c) == std::string_view::npos;
}

// The box that asks for the file name; answers the typed line.
std::string askFileName(Game& game, std::string_view title) {
  Console& console = game.console;
  drawLeftBox(console, 15);
  printLines(console, {{6, 4, title},
                       {8, 4, "Enter filename"},
                       {9, 4, "8 chars max,"},
                       {10, 4, "No extention"},
                       {11, 4, "Enter a period to abort."},
                       {14, 4, "---> ? "}});
  return console.inputLine();
}

FileOutcome refuse(Game& game) {
  game.console.beep();
  return FileOutcome::Refused;
}

}  // namespace

bool isAcceptableFileName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return false;
  for (char c : name) {
    if (!isNameCharacter(c)) return false;
  }
  return true;
}

std::string saveFileName(std::string_view name) { return cp437ToUtf8(name) + "KDX"; }

FileOutcome saveGame(Game& game) {
  const std::string name = askFileName(game, "SAVE GAME UTILITY");
  if (!isAcceptableFileName(name)) return refuse(game);
  if (!replaceFile(saveFileName(name), savedGameText(game.state))) return refuse(game);
  return FileOutcome::Finished;
}

FileOutcome loadGame(Game& game) {
  const std::string name = askFileName(game, "LOAD GAME UTILITY");
  if (!isAcceptableFileName(name)) return refuse(game);
  const auto text = readWholeFile(saveFileName(name));
  if (!text || !loadIntoGame(game, *text)) return refuse(game);
  return FileOutcome::Finished;
}

bool loadIntoGame(Game& game, std::string_view text) {
  if (!loadSavedGameText(game.state, text)) return false;
  game.arrivalReports.clear();
  ++game.loads;
  return true;
}

}  // namespace starwrest
