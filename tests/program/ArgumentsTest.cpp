/*
 * Checks the command line parser and the help text for the terminal, window and web frontends.
 * parseArguments() returns an action with either the options read or an error message, and the
 * frontend kind decides which options exist. The same kind selects the options that usageText()
 * lists, so parser and help are both tested against it.
 */
#include "program/Arguments.h"

#include <gtest/gtest.h>

namespace starwrest {
namespace {

using Action = Arguments::Action;

TEST(Arguments, ReadsEveryOptionInBothForms) {
  // Values come both after "=" and as the next argument. The terminal kind is needed here because
  // --theme-colours is refused for a window.
  const Arguments line = parseArguments(
      {"--load", "GAME1", "--seed=42", "--skip-title", "--computer", "3", "--level=hard", "--theme-colours",
       "--quick-battles"},
      FrontendKind::terminal);
  ASSERT_EQ(line.action, Action::play);
  EXPECT_EQ(line.options.loadName, "GAME1");
  EXPECT_EQ(line.options.seed, 42u);
  EXPECT_TRUE(line.options.skipTitle);
  EXPECT_EQ(line.options.computerPlayers, 3);
  EXPECT_EQ(line.options.computerLevel, ComputerLevel::hard);
  EXPECT_TRUE(line.options.themeColours);
  EXPECT_TRUE(line.options.quickBattles);
  EXPECT_FALSE(line.options.squarePixels);
  // The two save options are parsed in separate calls because giving both is a usage error.
  EXPECT_EQ(parseArguments({"--saves=my games"}, FrontendKind::window).options.savesDirectory, "my games");
  EXPECT_TRUE(parseArguments({"--user-saves"}, FrontendKind::window).options.userSaves);

  // An empty command line is valid: it plays with no computer players, at normal level, and leaves
  // the optional values unset.
  const Arguments none = parseArguments({}, FrontendKind::window);
  EXPECT_EQ(none.action, Action::play);
  EXPECT_FALSE(none.options.loadName || none.options.seed || none.options.skipTitle || none.options.savesDirectory ||
               none.options.userSaves);
  EXPECT_EQ(none.options.computerPlayers, 0);
  EXPECT_EQ(none.options.computerLevel, ComputerLevel::normal);
  EXPECT_FALSE(none.options.quickBattles);
}

// A rescue's carry-on line names the level by levelWord: each word must read
// back as the level it was written for.
TEST(Arguments, EachLevelsWordReadsBackAsThatLevel) {
  for (const ComputerLevel level : {ComputerLevel::easy, ComputerLevel::normal, ComputerLevel::hard}) {
    // A level is accepted only together with --computer, so one computer player is passed along.
    const Arguments line = parseArguments({"--computer", "1", "--level", levelWord(level)}, FrontendKind::terminal);
    ASSERT_EQ(line.action, Action::play) << levelWord(level);
    EXPECT_EQ(line.options.computerLevel, level) << levelWord(level);
  }
}

TEST(Arguments, AnswersHelpVersionAndMistakes) {
  // Each row gives arguments, frontend and expected action. --version wins over a bad option after
  // it. Seeds fill an unsigned 64-bit number: 18446744073709551615 is the largest accepted, one
  // more is an error. Computer players range from 1 to 6. --level and --quick-battles need
  // --computer, but "--level easy --computer 2" passes, so that need cannot be judged until all
  // arguments are read.
  const struct {
    std::vector<std::string> arguments;
    FrontendKind kind;
    Action action;
  } cases[] = {
      {{"--help"}, FrontendKind::terminal, Action::showHelp},
      {{"--version", "--bogus"}, FrontendKind::window, Action::showVersion},
      {{"--bogus"}, FrontendKind::terminal, Action::usageError},
      {{"-h"}, FrontendKind::terminal, Action::usageError},
      {{"--"}, FrontendKind::terminal, Action::usageError},
      {{"GAME1"}, FrontendKind::terminal, Action::usageError},
      {{"--load"}, FrontendKind::terminal, Action::usageError},
      {{"--load="}, FrontendKind::terminal, Action::usageError},
      {{"--skip-title=yes"}, FrontendKind::terminal, Action::usageError},
      {{"--seed", "-1"}, FrontendKind::terminal, Action::usageError},
      {{"--seed", "12x"}, FrontendKind::terminal, Action::usageError},
      {{"--seed", "18446744073709551616"}, FrontendKind::terminal, Action::usageError},
      {{"--seed", "18446744073709551615"}, FrontendKind::terminal, Action::play},
      {{"--computer", "0"}, FrontendKind::terminal, Action::usageError},
      {{"--computer", "7"}, FrontendKind::terminal, Action::usageError},
      {{"--computer", "6"}, FrontendKind::window, Action::play},
      {{"--level", "Hard"}, FrontendKind::terminal, Action::usageError},
      {{"--level", "hard"}, FrontendKind::terminal, Action::usageError},
      {{"--level", "easy", "--computer", "2"}, FrontendKind::window, Action::play},
      {{"--quick-battles"}, FrontendKind::terminal, Action::usageError},
      {{"--quick-battles=yes", "--computer", "1"}, FrontendKind::terminal, Action::usageError},
      {{"--computer", "1", "--quick-battles"}, FrontendKind::window, Action::play},
      {{"--square-pixels"}, FrontendKind::terminal, Action::usageError},
      {{"--square-pixels"}, FrontendKind::window, Action::play},
      {{"--theme-colours"}, FrontendKind::window, Action::usageError},
      {{"--saves", "games"}, FrontendKind::window, Action::play},
      {{"--saves="}, FrontendKind::terminal, Action::usageError},
      {{"--user-saves"}, FrontendKind::terminal, Action::play},
      {{"--user-saves", "--saves", "games"}, FrontendKind::terminal, Action::usageError},
      // The web page keeps its saved games in the browser: no directory.
      {{"--saves", "games"}, FrontendKind::web, Action::usageError},
      {{"--user-saves"}, FrontendKind::web, Action::usageError},
      {{"--skip-title", "--seed", "42"}, FrontendKind::web, Action::play},
  };
  for (const auto& c : cases) {
    const Arguments line = parseArguments(c.arguments, c.kind);
    EXPECT_EQ(line.action, c.action) << c.arguments.front();
    // The error text is present exactly when the action is usageError; help, version and play
    // leave it empty.
    EXPECT_EQ(line.error.empty(), c.action != Action::usageError) << c.arguments.front();
  }
}

// A mistake's argument is quoted, and a control character in it escaped.
TEST(Arguments, MistakesShowTheArgumentQuoted) {
  // A value with a line break is shown in the shell's $'...' form, keeping the message on one
  // line; plain quotes suffice for a space. Messages also differ by kind of mistake: a bad value
  // names its option, while an unknown option and a stray argument are quoted themselves.
  EXPECT_EQ(parseArguments({"--seed", "1\n2"}, FrontendKind::terminal).error, "--seed: invalid value $'1\\n2'");
  EXPECT_EQ(parseArguments({"--bo gus"}, FrontendKind::terminal).error, "unknown option '--bo gus'");
  EXPECT_EQ(parseArguments({"GAME"}, FrontendKind::terminal).error, "unexpected argument 'GAME'");
}

TEST(Arguments, HelpListsOnlyTheExecutablesOwnOptionsWithinEightyColumns) {
  const std::string terminal = usageText("starwrest", FrontendKind::terminal);
  const std::string window = usageText("starwrest-window", FrontendKind::window);
  // Each kind's own option must appear in its help and be absent from the other's, matching what
  // the parser accepts.
  EXPECT_NE(terminal.find("--theme-colours"), std::string::npos);
  EXPECT_EQ(terminal.find("--square-pixels"), std::string::npos);
  EXPECT_NE(window.find("--square-pixels"), std::string::npos);
  EXPECT_EQ(window.find("--theme-colours"), std::string::npos);
  // Measuring starts after the first newline, so the opening line is not held to the limit.
  std::size_t start = terminal.find('\n') + 1;
  while (start < terminal.size()) {
    const std::size_t end = terminal.find('\n', start);
    // The length leaves out the newline; 79 characters keep the last of 80 columns free.
    EXPECT_LE(end - start, 79u) << terminal.substr(start, end - start);
    start = end + 1;
  }
}

}  // namespace
}  // namespace starwrest
