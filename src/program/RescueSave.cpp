#include "program/RescueSave.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/Files.h"
#include "platform/ShellWords.h"
#include "program/SavesDirectory.h"
#include "turn/SaveFile.h"
#include "turn/SavedGame.h"

namespace starwrest {

namespace {

namespace fs = std::filesystem;

// A directory the rescue may go to. `written` is the directory as the program
// writes in it (empty for the working directory), `shown` the absolute path
// the message names.
struct Place {
  std::string written;
  fs::path shown;
  bool ownerOnly = false;
  bool first = false;
  // The player's saves directory is made where it is missing.
  bool make = false;
};

std::string rescueName(int number) {
  return std::string(kRescueName) + (number == 0 ? "" : std::to_string(number));
}

bool isRescueName(const std::string& name) {
  for (int number = 0; number <= kMostRescueNumber; ++number) {
    if (name == rescueName(number)) return true;
  }
  return false;
}

// The rescue name this run loaded or wrote last: its own to write again.
std::optional<std::string> ownRescueName(const GameFiles& files) {
  for (auto name = files.ownNames.rbegin(); name != files.ownNames.rend(); ++name) {
    if (isRescueName(*name)) return *name;
  }
  return std::nullopt;
}

// The working directory as it is now: the one the program started in may
// have been renamed or moved meanwhile, and a relative save lands in it all
// the same. Where it cannot be told (removed), the one at the start.
fs::path workingDirectory(const CarryOn& carryOn) {
  std::error_code error;
  fs::path now = fs::current_path(error);
  return error ? fs::path(carryOn.startDirectory) : now;
}

std::vector<Place> rescuePlaces(const GameFiles& files, const fs::path& working) {
  std::vector<Place> places;
  const auto add = [&places](const fs::path& directory, bool ownerOnly, bool make) {
    for (const Place& place : places) {
      std::error_code error;
      if (place.shown == directory || fs::equivalent(place.shown, directory, error)) return;
    }
    places.push_back({directory.string(), directory, ownerOnly, false, make});
  };
  places.push_back({files.directory, files.directory.empty() ? working : fs::path(files.directory), false, true, false});
  if (const auto saves = userSavesDirectory()) add(*saves, false, true);
  if (const auto home = absoluteVariable("HOME")) add(*home, false, false);
  add(absoluteVariable("TMPDIR").value_or("/tmp"), true, false);
  return places;
}

// The place as the message names it: a working directory removed before the
// program started has no path to tell.
std::string placeName(const Place& place) {
  return place.shown.empty() ? "the working directory" : shellWord(place.shown.string());
}

std::string fileIn(const Place& place, const std::string& name) {
  return saveFilePath(GameFiles{place.written, {}}, name);
}

struct Written {
  std::optional<std::string> name;
  std::string refusal;
};

// Writes the game at one place: over the run's own rescue, or under the first
// free rescue name.
Written writeAt(const Place& place, const std::string& text, const std::optional<std::string>& own) {
  if (place.first && own && replaceFile(fileIn(place, *own), text)) return {own, {}};
  if (place.make) makeSavesDirectory(place.written);
  for (int number = 0; number <= kMostRescueNumber; ++number) {
    const std::string name = rescueName(number);
    const WriteResult result = replaceFile(fileIn(place, name), text, {.keepExisting = true, .ownerOnly = place.ownerOnly});
    if (result) return {name, {}};
    if (errno != EEXIST) return {std::nullopt, result.reason};
  }
  return {std::nullopt, "RESCUE to RESCUE9 are all taken there"};
}

// The command that carries on the game saved at `place` under `name`.
std::string carryOnCommand(const Place& place, const std::string& name, const CarryOn& carryOn,
                           const fs::path& working) {
  std::string program = carryOn.program;
  std::string options = carryOn.options + carryOn.savesOption;
  if (!place.first) {
    if (program.find('/') != std::string::npos && !fs::path(program).is_absolute()) {
      program = (working / program).lexically_normal().string();
    }
    options = carryOn.options + " --saves " + shellWord(place.shown.string());
  }
  const bool anywhere = !place.first || !carryOn.savesOption.empty();
  return std::string(anywhere ? "carry on with: " : "carry on there with: ") + shellWord(program) + options +
         " --load " + shellWord(name);
}

}  // namespace

RescueOutcome writeRescueSave(const GameState& state, const GameFiles& files, const CarryOn& carryOn,
                              std::string_view program) {
  const std::string text = savedGameText(state);
  const auto own = ownRescueName(files);
  const fs::path working = workingDirectory(carryOn);
  std::string refusals;
  for (const Place& place : rescuePlaces(files, working)) {
    const Written written = writeAt(place, text, own);
    if (written.name) {
      const std::string where = shellWord((place.shown / saveFileName(*written.name)).string());
      return {true, *written.name, std::string(program) + ": " + refusals + (refusals.empty() ? "the game is" : "it is") +
                        " saved in " + where + "; " + carryOnCommand(place, *written.name, carryOn, working)};
    }
    refusals += "the game could not be saved in " + placeName(place) + " (" + written.refusal + "); ";
  }
  refusals.resize(refusals.size() - 2);
  return {false, {}, std::string(program) + ": " + refusals};
}

}  // namespace starwrest
