/*
 * Plays the opening screens in a fixed order: the banner first, then named pages out of one page
 * store. A single answer string is handed from page to page, and after two of the pages its value
 * decides whether a whole list of further pages follows. The instruction list can also be played
 * alone, with its own store and answer.
 */
#include "screen/TitleSequence.h"

#include <array>
#include <string>
#include <string_view>

#include "screen/BannerAnimation.h"
#include "screen/BuiltInPages.h"
#include "screen/ScreenScript.h"

namespace starwrest {

namespace {

constexpr std::array<std::string_view, 3> kEditionPages = {"scriptEditionFeatures", "scriptEditionGoals",
                                                           "scriptOrdering"};
constexpr std::array<std::string_view, 6> kInstructionPages = {
    "scriptInstructions1", "scriptInstructions2", "scriptInstructions3",
    "scriptInstructions4", "scriptInstructions5", "scriptInstructions6"};

template <std::size_t N>
void playScreens(Game& game, ScriptStore& pages, const std::array<std::string_view, N>& points, std::string& answer) {
  for (std::string_view point : points) playScreen(game, pages, point, answer);
}

}  // namespace

void titleSequence(Game& game) {
  bannerAnimation(game);
  ScriptStore pages = builtInPages();
  std::string answer;
  playScreen(game, pages, "scriptForeword", answer);
  playScreen(game, pages, "scriptEditionNotice", answer);
  // Only an exact capital Y opens the list; with any other value the sequence goes straight on to
  // the next page.
  if (answer == "Y") playScreens(game, pages, kEditionPages, answer);
  playScreen(game, pages, "scriptInstructionsQuestion", answer);
  if (answer == "Y") playScreens(game, pages, kInstructionPages, answer);
}

void playInstructionPages(Game& game) {
  ScriptStore pages = builtInPages();
  std::string answer;
  playScreens(game, pages, kInstructionPages, answer);
}

}  // namespace starwrest
