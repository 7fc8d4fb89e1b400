#include <sys/stat.h>

#include <exception>
#include <string>

#include "core/GameState.h"
#include "platform/Cp437.h"
#include "platform/web/WebFrontend.h"
#include "program/Arguments.h"
#include "program/Program.h"
#include "program/QueryWords.h"
#include "turn/SaveFile.h"
#include "turn/SavedGame.h"

namespace starwrest {
namespace {

constexpr const char* kAddressOptions =
    "the address takes ?seed=N, ?skip-title, ?computer=N (1 to 6), ?level=easy|normal|hard, ?quick-battles and "
    "?load=NAME, joined by &";

// The command line's words for an option are its address's names on the page.
std::string inAddressTerms(std::string text) {
  for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at)) text.erase(at, 2);
  return text;
}

// The page's answer to its address, when that is not a game to play.
std::optional<std::string> answerAddress(const Arguments& arguments) {
  switch (arguments.action) {
    case Arguments::Action::play: return std::nullopt;
    case Arguments::Action::showHelp: return std::string("STARWREST in a web page: ") + kAddressOptions + ".";
    case Arguments::Action::showVersion: return std::string("STARWREST ") + STARWREST_VERSION;
    case Arguments::Action::usageError:
      return "The address is not understood (" + inAddressTerms(arguments.error) + "): " + kAddressOptions + ".";
  }
  return std::nullopt;
}

int play(const ProgramStart& start) {
  WebFrontend frontend;
  const ProgramEnd end = runProgram(frontend, start, "starwrest", SpeedCount::slices);
  if (!end.stopped) {
    endPage(PageEnding::over);
  } else if (!end.rescueName.empty()) {
    endPage(PageEnding::rescued, end.rescueName);
  } else {
    endPage(PageEnding::stopped);
  }
  return 0;
}

}  // namespace
}  // namespace starwrest

// Whether a file added to the page's saved games is one: empty when it is,
// else the reason, in a line for the page.
extern "C" const char* starwrest_saved_game_refusal(const char* fileName, const char* text, int length) {
  using namespace starwrest;
  static std::string refusal;
  const std::string name(fileName);
  const std::string stem = name.size() > 3 && name.ends_with("KDX") ? name.substr(0, name.size() - 3) : "";
  if (stem.empty() || !isAcceptableFileName(utf8ToCp437(stem))) {
    refusal = "\"" + name + "\" is no saved game's file name: NAMEKDX, with a NAME of 1 to 8 characters, no period or blank";
  } else if (!readSavedGame(std::string_view(text, static_cast<std::size_t>(length)), initialGameState())) {
    refusal = name + " is not a saved game that can be played";
  } else {
    refusal.clear();
  }
  return refusal.c_str();
}

// The game in a web page: the page hands over its address's query as the one
// argument, and has put the saved games in the current directory.
int main(int argc, char** argv) {
  using namespace starwrest;
  // The file system starts with every permission masked, which would leave
  // every save unreadable.
  ::umask(022);
  const Arguments arguments = parseArguments(queryWords(argc > 1 ? argv[1] : ""), FrontendKind::web);
  if (const auto answer = answerAddress(arguments)) {
    endPage(PageEnding::refused, *answer);
    return arguments.action == Arguments::Action::usageError ? 2 : 0;
  }
  std::string refusal;
  const auto start = prepareProgram(arguments.options, "starwrest", refusal);
  if (!start) {
    endPage(PageEnding::refused, refusal);
    return 1;
  }
  try {
    return play(*start);
  } catch (const std::exception& failure) {
    endPage(PageEnding::failed, failure.what());
    return 1;
  }
}
