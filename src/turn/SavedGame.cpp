#include "turn/SavedGame.h"

#include <filesystem>

#include "platform/Cp437.h"
#include "platform/Files.h"
#include "screen/Boxes.h"
#include "screen/TextAt.h"
#include "turn/SaveFile.h"

namespace starwrest {

namespace {

constexpr std::size_t kLongestName = 8;

// The characters that separate paths or mean something to a shell or another
// file system.
constexpr std::string_view kForbidden = "\"*+,/:;<=>?[\\]|";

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

std::optional<std::string> fileNameProblem(std::string_view name) {
  if (name.empty()) return "the name is empty";
  for (char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) return "a saved game's name has no control characters";
    if (c == '.') return "a saved game's name has no period (the file adds KDX itself)";
    if (c == ' ') return "a saved game's name has no blank";
    if (c == '/') return "a saved game's name has no '/' (--saves names the directory)";
    if (kForbidden.find(c) != std::string_view::npos) return "a saved game's name has no '" + std::string(1, c) + "'";
  }
  if (name.size() > kLongestName) return "a saved game's name has at most 8 characters";
  return std::nullopt;
}

bool isAcceptableFileName(std::string_view name) { return !fileNameProblem(name); }

std::string saveFileName(std::string_view name) { return cp437ToUtf8(name) + "KDX"; }

std::string saveFilePath(const GameFiles& files, std::string_view name) {
  if (files.directory.empty()) return saveFileName(name);
  return (std::filesystem::path(files.directory) / saveFileName(name)).string();
}

FileOutcome saveGame(Game& game) {
  const std::string name = askFileName(game, "SAVE GAME UTILITY");
  if (!isAcceptableFileName(name)) return refuse(game);
  if (!replaceFile(saveFilePath(game.files, name), savedGameText(game.state))) return refuse(game);
  game.files.own(name);
  return FileOutcome::Finished;
}

FileOutcome loadGame(Game& game) {
  const std::string name = askFileName(game, "LOAD GAME UTILITY");
  if (!isAcceptableFileName(name)) return refuse(game);
  const auto text = readWholeFile(saveFilePath(game.files, name));
  if (!text || !loadIntoGame(game, *text)) return refuse(game);
  game.files.own(name);
  return FileOutcome::Finished;
}

bool loadIntoGame(Game& game, std::string_view text) {
  if (!loadSavedGameText(game.state, text)) return false;
  game.arrivalReports.clear();
  ++game.loads;
  return true;
}

}  // namespace starwrest
