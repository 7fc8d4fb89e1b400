/*
 * Parses shot scripts from text, one command a line, and compares the resulting steps and seed
 * with the expected ones. Malformed scripts must throw ShotScriptError rather than yield a partial
 * script.
 */
#include "platform/window/shot/ShotScript.h"

#include <gtest/gtest.h>

#include <chrono>

namespace starwrest {
namespace {

TEST(ShotScript, ReadsEveryCommand) {
  // Comments, blank lines and the seed make no step, which leaves five. The doubled backslashes
  // reach the parser as single ones, so it decodes the escapes itself; the wait line ends in CR
  // LF, and the UTF-8 é becomes the one CP437 byte 0x82.
  const ShotScript script = parseShotScript(
      "# pictures\n"
      "seed 1987\n"
      "\n"
      "keys 2\\r\\e\\b\\\\x\n"
      "wait 1.5\r\n"
      "keys \xC3\xA9\n"
      "shot title.png\n"
      "icon 48x48/a.png 48 1 6 4 75\n");
  EXPECT_EQ(script.seed, 1987u);
  ASSERT_EQ(script.steps.size(), 5u);
  EXPECT_EQ(std::get<ShotScript::Keys>(script.steps[0]).cp437, "2\r\x1b\b\\x");
  EXPECT_EQ(std::get<ShotScript::Wait>(script.steps[1]).duration, std::chrono::milliseconds(1500));
  EXPECT_EQ(std::get<ShotScript::Keys>(script.steps[2]).cp437, "\x82");
  EXPECT_EQ(std::get<ShotScript::Shot>(script.steps[3]).file, "title.png");
  EXPECT_FALSE(std::get<ShotScript::Shot>(script.steps[3]).icon);
  EXPECT_EQ(std::get<ShotScript::Shot>(script.steps[4]).file, "48x48/a.png");
  EXPECT_EQ(std::get<ShotScript::Shot>(script.steps[4]).icon, (ShotScript::IconArea{48, 1, 6, 4, 75}));
}

TEST(ShotScript, RefusesWhatItCannotRead) {
  // Seed must come before the steps, and an icon takes exactly five numbers. Starting at row 23
  // with 4 rows runs off the screen; a height of 2147483647 tests that bound where start plus
  // height exceeds a 32-bit int.
  for (const char* text : {"seed x\n", "seed -1\n", "keys a\\q\n", "keys a\\\n", "wait soon\n", "shot\n", "jump 3\n",
                           "keys a\nseed 4\n",
                           "icon a.png 16 1 1 4\n", "icon a.png 16 1 1 4 4 4\n", "icon a.png 0 1 1 4 4\n",
                           "icon a.png 16 23 1 4 4\n", "icon a.png 16 1 0 4 4\n", "icon a.png 16 1 1 4 x\n",
                           "icon a.png 16 1 1 2147483647 4\n", "icon a.png 4096 1 1 4 4\n"}) {
    EXPECT_THROW(parseShotScript(text), ShotScriptError) << text;
  }
}

}  // namespace
}  // namespace starwrest
