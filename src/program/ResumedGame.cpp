/*
 * Checks and reads a saved game named on the command line, then puts its text into a game.
 * readSavedGameFile settles the name, reads the file and tries the text as a saved game, so that a
 * refusal comes as one line; takeOverSavedGame later loads such a text and fills in the full
 * names.
 */
#include "program/ResumedGame.h"

#include <filesystem>

#include "platform/Cp437.h"
#include "platform/Files.h"
#include "platform/ShellWords.h"
#include "platform/Utf8.h"
#include "turn/SaveFile.h"
#include "turn/SavedGame.h"

namespace starwrest {

namespace {

constexpr std::string_view kSuffix = "KDX";

// The first character of a UTF-8 name that the PC has not got, as a shell
// word: a byte that is no UTF-8 is one, and shows as its escape.
std::optional<std::string> untypable(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character read = decodeUtf8(utf8, i);
    const std::string_view character = utf8.substr(i, read.length);
    if (!read.code || (*read.code >= 0x80 && !unicodeToCp437(*read.code))) return shellWord(character);
    i += read.length;
  }
  return std::nullopt;
}

std::optional<std::string> nameProblem(const std::string& name) {
  if (const auto character = untypable(name)) return *character + " is a character the PC cannot type";
  return fileNameProblem(utf8ToCp437(name));
}

// A link counts as existing even when its target is gone, so such a save is reported as
// unreadable, not as absent.
bool exists(const std::string& file) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

std::string absolute(const std::string& file) {
  std::error_code error;
  const auto path = std::filesystem::absolute(file, error);
  return error ? file : path.lexically_normal().string();
}

}  // namespace

SavedGameFile readSavedGameFile(const std::string& given, const std::string& directory) {
  std::string name = given;
  const GameFiles files{directory, {}};
  // NAMEKDX of a completed file name: the game NAME, unless NAMEKDX names a game itself.
  if (name.ends_with(kSuffix) && name.size() > kSuffix.size()) {
    const std::string shorter = name.substr(0, name.size() - kSuffix.size());
    // "FOOKDX" is cut to "FOO" unless a file is stored for a game called "FOOKDX" itself.
    const bool nameItself = !nameProblem(name) && exists(saveFilePath(files, utf8ToCp437(name)));
    if (!nameItself && !nameProblem(shorter)) name = shorter;
  }
  if (const auto problem = nameProblem(name)) {
    return {std::nullopt, shellWord(given) + " names no saved game: " + *problem, {}};
  }
  const std::string pcName = utf8ToCp437(name);
  const std::string file = saveFilePath(files, pcName);
  const std::string shown = shellWord(absolute(file));
  ReadResult read = readFile(file);
  if (!read.contents && !exists(file)) return {std::nullopt, "there is no saved game " + shown, {}};
  if (!read.contents) return {std::nullopt, "cannot read " + shown + ": " + read.reason, {}};
  // A trial reading against a fresh state: its result is dropped and the text alone is kept.
  if (!readSavedGame(*read.contents, initialGameState())) {
    return {std::nullopt, shown + " is not a saved game that can be played", {}};
  }
  return {std::move(read.contents), "", pcName};
}

void takeOverSavedGame(Game& game, std::string_view text) {
  loadIntoGame(game, text);
  for (int p = 1; p <= game.state.playerCount; ++p) {
    Player& player = game.state.players[static_cast<std::size_t>(p)];
    // For "Bob" and two blanks the last other character is at 2, so 3 characters are kept. For
    // blanks alone the search gives npos, which plus 1 wraps to 0 and leaves the name empty.
    player.fullName = player.shortName.substr(0, player.shortName.find_last_not_of(' ') + 1);
  }
}

}  // namespace starwrest
