#include "program/ProgramMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ScratchDirectory.h"

namespace starwrest {
namespace {

// A program that cannot run here (no terminal) is refused before it does
// anything: the saves directory its options name is not made.
TEST(ProgramMain, ARefusedStartMakesNoSavesDirectory) {
  const testing::ScratchDirectory scratch;
  bool played = false;
  const ProgramShape shape{.name = "starwrest",
                           .kind = FrontendKind::terminal,
                           .problem = [] { return std::optional<std::string>("standard input is not a terminal"); },
                           .play = [&played](const ProgramStart&) {
                             played = true;
                             return ProgramEnd{};
                           }};
  std::vector<std::string> words{"starwrest", "--saves", "new-saves"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  ::testing::internal::CaptureStderr();
  const int status = programMain(static_cast<int>(argv.size()), argv.data(), shape);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(played);
  EXPECT_EQ(errors, "starwrest: standard input is not a terminal\n");
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "new-saves"));
}

}  // namespace
}  // namespace starwrest
