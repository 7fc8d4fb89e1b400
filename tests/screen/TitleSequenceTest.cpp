/*
 * Plays the title pages with scripted keys and checks which pages stopped for a key, and in what
 * order. The recording front end stores a picture at each real wait, and each picture is compared
 * with the same page played alone in a fresh game. A page that is skipped, added or drawn
 * differently therefore shows up without any screen text being written out here.
 */
#include "screen/TitleSequence.h"

#include <gtest/gtest.h>

#include "screen/BuiltInPages.h"
#include "screen/ScreenScript.h"
#include "support/ShowingFrontend.h"
#include "support/TestGame.h"

namespace starwrest {
namespace {

using namespace std::chrono_literals;
using Picture = decltype(TextScreen::cells);

// Keeps the screen as it stood whenever the game sat waiting for a key.
class WaitRecorder : public testing::ShowingFrontend {
 public:
  std::optional<Key> readKey(Nanoseconds timeout) override {
    // A zero timeout only polls, so it leaves no picture. The picture is taken before the key is
    // read, while the page is still up.
    if (timeout > Nanoseconds::zero()) pictures.push_back(shown().cells);
    return HeadlessFrontend::readKey(timeout);
  }
  std::vector<Picture> pictures;
};

struct RecordedRun : testing::TestGame<WaitRecorder> {
  RecordedRun() : TestGame(3) {}
};

// The picture a page shows while it waits for its key, played on its own.
Picture pageWaiting(std::string_view point) {
  RecordedRun run;
  run.fe.pushKey("Y", 10ms);
  ScriptStore pages = builtInPages();
  std::string answer;
  playScreen(run.game, pages, point, answer);
  // The first wait is the page's own; at() throws if the page never waited.
  return run.fe.pictures.at(0);
}

void expectPages(const std::vector<Picture>& shown, const std::vector<std::string_view>& points) {
  // Guards the indexing below; on failure it leaves only this helper, and the calling test goes
  // on.
  ASSERT_EQ(shown.size(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(shown[i] == pageWaiting(points[i])) << points[i];
}

void pushKeys(HeadlessFrontend& fe, std::string_view keys) {
  for (char key : keys) fe.pushKey(Key(1, key), 10ms);
}

TEST(TitleSequence, YesToBothOffersShowsEveryPageInOrder) {
  RecordedRun run;
  run.fe.pushKey(" ", 2s);
  // With the space before them these make twelve keys for twelve pages: y takes the first offer,
  // three blanks turn its pages, y takes the second, six blanks turn the instructions.
  pushKeys(run.fe, "y   y      ");
  titleSequence(run.game);
  EXPECT_FALSE(run.fe.keysLeft());
  expectPages(run.fe.pictures,
              {"scriptForeword", "scriptEditionNotice", "scriptEditionFeatures", "scriptEditionGoals", "scriptOrdering",
               "scriptInstructionsQuestion", "scriptInstructions1", "scriptInstructions2", "scriptInstructions3",
               "scriptInstructions4", "scriptInstructions5", "scriptInstructions6"});
}

TEST(TitleSequence, NoToBothOffersEndsOnTheQuestionAndKeysFromTheBannerAreDropped) {
  RecordedRun run;
  // Typed while the banner runs: the foreword's pause throws them away.
  run.fe.pushKey("Y", 1ms);
  // If these two survived, they would answer the foreword and accept the first offer, and more
  // pages would follow.
  run.fe.pushKey("Y", 1ms);
  run.fe.pushKey(" ", 2s);
  pushKeys(run.fe, "nN");
  titleSequence(run.game);
  EXPECT_FALSE(run.fe.keysLeft());
  expectPages(run.fe.pictures, {"scriptForeword", "scriptEditionNotice", "scriptInstructionsQuestion"});
  // Nothing may be drawn after the last no.
  EXPECT_TRUE(run.console.screen().cells == run.fe.pictures.back());
}

TEST(TitleSequence, InstructionPagesPlayOneAfterAnother) {
  RecordedRun run;
  pushKeys(run.fe, "123456");
  playInstructionPages(run.game);
  EXPECT_FALSE(run.fe.keysLeft());
  expectPages(run.fe.pictures, {"scriptInstructions1", "scriptInstructions2", "scriptInstructions3",
                                "scriptInstructions4", "scriptInstructions5", "scriptInstructions6"});
}

}  // namespace
}  // namespace starwrest
