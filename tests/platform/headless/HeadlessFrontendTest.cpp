#include "platform/headless/HeadlessFrontend.h"

#include <gtest/gtest.h>

#include <string>

namespace starwrest {
namespace {

using namespace std::chrono_literals;

std::string keysWaiting(HeadlessFrontend& frontend) {
  std::string read;
  while (const auto key = frontend.readKey(Nanoseconds::zero())) read += *key;
  return read;
}

// Twenty keys pressed during a pause of a second: the PC's buffer holds the
// first fifteen, and each of the other five is lost with a beep.
TEST(HeadlessFrontend, KeysPressedDuringAPauseFillTheFifteenKeyBuffer) {
  HeadlessFrontend frontend;
  for (const char key : std::string("abcdefghijklmnopqrst")) frontend.pushKey(Key(1, key), 10ms);
  frontend.pushKey("u", 2s);
  frontend.sleepFor(1s);
  EXPECT_EQ(frontend.beeps, 5);
  EXPECT_EQ(keysWaiting(frontend), "abcdefghijklmno");
  EXPECT_EQ(frontend.readKey(5s), "u") << "a key pressed after the pause is read as it comes";
  EXPECT_FALSE(frontend.keysLeft());
}

// Keys scripted without a delay are typed as the game asks for them: a
// pause fills no buffer with them.
TEST(HeadlessFrontend, KeysTypedAsAskedWaitOutAnyPause) {
  HeadlessFrontend frontend;
  frontend.pushKey("a", 10ms);
  frontend.type("bcdefghijklmnopqrstuvwxyz");
  frontend.sleepFor(1s);
  EXPECT_EQ(frontend.beeps, 0);
  EXPECT_EQ(keysWaiting(frontend), "abcdefghijklmnopqrstuvwxyz");
}

}  // namespace
}  // namespace starwrest
