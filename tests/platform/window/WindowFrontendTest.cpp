#include "platform/window/WindowFrontend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/Keys.h"
#include "platform/window/InstalledFont.h"

namespace starwrest {
namespace {

class WindowFrontendTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  static void pushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    SDL_PushEvent(&event);
  }
  static void pushKeyDown(SDL_Keycode keycode, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = keycode;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&event);
  }
  static void pushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
  }
};

TEST_F(WindowFrontendTest, DeliversKeysInTheOrderTyped) {
  REQUIRE_PC_FONT(font);
  WindowFrontend frontend(*font, PixelShape::pc);
  EXPECT_EQ(frontend.readKey(Nanoseconds::zero()), std::nullopt);
  pushText("[;");
  pushKeyDown(SDLK_UP);
  pushKeyDown(SDLK_RETURN, KMOD_LALT);  // Alt+Enter switches full screen and is no key
  pushKeyDown(SDLK_a);                  // its text comes separately
  pushText("a");
  pushKeyDown(SDLK_RETURN);
  frontend.sleepFor(Nanoseconds::zero());  // keys typed during a pause wait for the game
  EXPECT_EQ(frontend.readKey(Nanoseconds::zero()), "[");
  EXPECT_EQ(frontend.readKey(Nanoseconds::zero()), ";");
  EXPECT_EQ(frontend.readKey(Nanoseconds::zero()), keys::kUp);
  EXPECT_EQ(frontend.readKey(Nanoseconds::zero()), "a");
  EXPECT_EQ(frontend.readKey(Nanoseconds::zero()), "\r");
  EXPECT_EQ(frontend.readKey(Nanoseconds::zero()), std::nullopt);
}

// The PC's keyboard buffer: 15 keys typed during a pause wait for the game;
// the ones typed after them are lost.
TEST_F(WindowFrontendTest, FifteenKeysWaitInTheBuffer) {
  REQUIRE_PC_FONT(font);
  WindowFrontend frontend(*font, PixelShape::pc);
  pushText("abcdefghijklmnopqrst");
  pushKeyDown(SDLK_UP);
  frontend.sleepFor(Nanoseconds::zero());
  std::string read;
  while (const auto key = frontend.readKey(Nanoseconds::zero())) read += *key;
  EXPECT_EQ(read, "abcdefghijklmno");
  pushKeyDown(SDLK_UP);
  EXPECT_EQ(frontend.readKey(Nanoseconds::zero()), keys::kUp) << "the buffer takes keys again once read";
}

TEST_F(WindowFrontendTest, ClosingTheWindowEndsWaits) {
  REQUIRE_PC_FONT(font);
  WindowFrontend frontend(*font, PixelShape::pc);
  pushQuit();  // a close while the game computes is noticed when it next shows the screen
  EXPECT_THROW(frontend.present(TextScreen{}), QuitRequested);
  pushQuit();
  EXPECT_THROW(frontend.readKey(std::chrono::seconds(5)), QuitRequested);
  pushQuit();
  EXPECT_THROW(frontend.sleepFor(std::chrono::seconds(5)), QuitRequested);
  frontend.holdLastScreen();  // a closed window holds nothing: this returns at once
}

TEST_F(WindowFrontendTest, LastScreenStaysUntilANewKey) {
  REQUIRE_PC_FONT(font);
  WindowFrontend frontend(*font, PixelShape::pc);
  pushText("early");
  frontend.sleepFor(Nanoseconds::zero());
  pushText("ahead");
  std::thread player([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pushText("q");
  });
  frontend.holdLastScreen();
  player.join();
  EXPECT_EQ(frontend.readKey(Nanoseconds::zero()), std::nullopt) << "keys typed ahead were not dropped";
}

// A key held down through the last report goes on repeating once the last
// screen stands; its repeats are no new key and leave the screen standing.
TEST_F(WindowFrontendTest, AHeldKeyDoesNotTakeTheLastScreenAway) {
  REQUIRE_PC_FONT(font);
  WindowFrontend frontend(*font, PixelShape::pc);
  std::atomic<bool> pressedAgain = false;
  std::thread player([&pressedAgain] {
    for (int repeat = 0; repeat < 5; ++repeat) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      pushKeyDown(SDLK_RETURN, KMOD_NONE, true);
      pushKeyDown(SDLK_x, KMOD_NONE, true);
      pushText("x");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pressedAgain = true;
    pushKeyDown(SDLK_RETURN);
  });
  frontend.holdLastScreen();
  EXPECT_TRUE(pressedAgain) << "a repeat took the last screen away";
  player.join();
}

TEST_F(WindowFrontendTest, NoSoundDeviceMeansSilence) {
  REQUIRE_PC_FONT(font);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  WindowFrontend frontend(*font, PixelShape::pc);
  TextScreen screen;
  screen.at(1, 1) = Cell{'A', 0x8F};
  frontend.present(screen);
  frontend.playTone(1000, 2);
  frontend.beep();
  EXPECT_EQ(frontend.readKey(std::chrono::milliseconds(20)), std::nullopt);
}

}  // namespace
}  // namespace starwrest
