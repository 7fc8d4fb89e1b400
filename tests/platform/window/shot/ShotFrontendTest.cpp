/*
 * Runs small console programs against a scripted frontend that feeds them keys and hands screens
 * to a callback. Script steps advance when the program waits for a key: shots before the next key
 * are taken first, then the key is returned. Steps still left when the program ends are worked off
 * by finish().
 */
#include "platform/window/shot/ShotFrontend.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/Console.h"

namespace starwrest {
namespace {

// A small program: shows a letter, waits for a key, shows the key, and again.
void showAndWait(Console& console) {
  console.cls();
  console.print("A");
  for (int round = 0; round < 2; ++round) {
    const Key key = console.waitKey();
    console.print(key);
  }
}

TEST(ShotFrontend, ShotsShowTheScreenAtTheNextKeyWait) {
  const ShotScript script = parseShotScript(
      "shot first\n"
      "keys x\n"
      "wait 3\n"
      "shot second\n"
      "keys y\n");
  std::map<std::string, TextScreen> shots;
  ShotFrontend frontend(script, [&](const TextScreen& screen, const ShotScript::Shot& shot) { shots[shot.file] = screen; });
  Console console(frontend);
  // The first wait takes "first" with only A on screen and returns x; the second lets three
  // seconds pass, takes "second" with Ax and returns y. The final y is therefore on the console
  // but in neither shot.
  showAndWait(console);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots["first"].at(1, 1).character, 'A');
  EXPECT_EQ(shots["first"].at(1, 2).character, ' ');
  EXPECT_EQ(shots["second"].at(1, 2).character, 'x');
  EXPECT_EQ(shots["second"].at(1, 3).character, ' ');
  EXPECT_EQ(console.screen().at(1, 3).character, 'y');
  EXPECT_GE(frontend.clock, std::chrono::seconds(3));  // the wait ran on the game's clock
  // With both keys used up, another wait throws instead of blocking.
  EXPECT_THROW(console.waitKey(), KeysExhausted);
}

TEST(ShotFrontend, ShotsAfterTheEndShowTheLastScreen) {
  const ShotScript script = parseShotScript("keys x\nshot last\nkeys y\nshot also\n");
  std::map<std::string, TextScreen> shots;
  ShotFrontend frontend(script, [&](const TextScreen& screen, const ShotScript::Shot& shot) { shots[shot.file] = screen; });
  Console console(frontend);
  console.print(console.waitKey());
  console.print("!");
  // finish() takes no screen, so the "!" has to be presented before it is called.
  console.present();
  // Nothing waits after x was returned, so both shots are still due; the unused "keys y" between
  // them does not stop finish().
  EXPECT_TRUE(shots.empty());
  frontend.finish();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots["last"].at(1, 2).character, '!');
  EXPECT_EQ(shots["also"].at(1, 2).character, '!');
}

}  // namespace
}  // namespace starwrest
