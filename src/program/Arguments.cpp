/*
 * Reads, describes and answers the command line from one table of option rules. Parsing looks each
 * argument up in the table and lets its rule write into an Arguments value; the short usage and
 * the help text walk the same table, so an option added there appears in all three. Each lookup is
 * filtered by the kind of front end. The caller parses first and then passes the result on to be
 * answered, which yields an exit status unless the game is to run.
 */
#include "program/Arguments.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>

#include "platform/ShellWords.h"

namespace starwrest {

namespace {

// The version of the game this program plays, as its title page shows it.
constexpr const char* kGameVersion = "2.4";

// One option: its name, whether it takes a value, which programs know it
// (every one when none is named), the line of help it gets, and what it sets.
struct OptionRule {
  std::string_view name;
  // Empty for an option that takes no value; the parser decides by this whether to read one, and
  // the help shows it after the name.
  std::string_view valueName;
  std::vector<FrontendKind> only;
  std::string_view help;
  // Returns false when the value is not acceptable, which the parser turns into a usage error. An
  // option without a value is handed an empty string.
  std::function<bool(Arguments&, const std::string&)> apply;
};

// Accepts plain decimal digits that fit 64 bits. A sign, trailing text as in 12x, an empty string
// or an overflowing number gives nothing.
std::optional<std::uint64_t> wholeNumber(const std::string& text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// An option without a value that turns one setting on.
std::function<bool(Arguments&, const std::string&)> turnsOn(bool ProgramOptions::*setting) {
  return [setting](Arguments& line, const std::string&) {
    line.options.*setting = true;
    return true;
  };
}

// An option whose value, which may not be empty, is a name kept as given.
std::function<bool(Arguments&, const std::string&)> keepsName(std::optional<std::string> ProgramOptions::*setting) {
  return [setting](Arguments& line, const std::string& value) {
    // An empty name is stored before it is refused, which does no harm: the parser then returns a
    // fresh usage error instead of these options.
    line.options.*setting = value;
    return !value.empty();
  };
}

// The words of --level, each with the level it names.
struct LevelWord {
  std::string_view word;
  ComputerLevel level;
};
constexpr LevelWord kLevelWords[] = {
    {"easy", ComputerLevel::easy}, {"normal", ComputerLevel::normal}, {"hard", ComputerLevel::hard}};

const std::vector<OptionRule>& optionRules() {
  // Built on the first call and kept until the program ends, so the rule pointers that findRule
  // returns stay valid. The order here is the order of the usage and help texts.
  static const std::vector<OptionRule> rules = {
      {"help", "", {}, "show this help and exit",
       [](Arguments& line, const std::string&) {
         line.action = Arguments::Action::showHelp;
         return true;
       }},
      {"version", "", {}, "show the name and version and exit",
       [](Arguments& line, const std::string&) {
         line.action = Arguments::Action::showVersion;
         return true;
       }},
      {"load", "NAME", {}, "go straight into the saved game NAME (the file NAMEKDX of the saves directory)",
       keepsName(&ProgramOptions::loadName)},
      {"saves", "DIR", {FrontendKind::terminal, FrontendKind::window},
       "keep the saved games in DIR (made if missing) instead of the current directory: the menu's SAVE and "
       "LOAD, --load and the game a stop saves",
       keepsName(&ProgramOptions::savesDirectory)},
      {"user-saves", "", {FrontendKind::terminal, FrontendKind::window},
       "keep the saved games in $XDG_DATA_HOME/starwrest (~/.local/share/starwrest when that is not set), as "
       "the desktop's menu entry does",
       turnsOn(&ProgramOptions::userSaves)},
      {"seed", "N", {},
       "seed the random numbers with N (0 or more) instead of the time of day: the same seed and the same "
       "keys give the same galaxy, battles and events, for replaying a game or reporting a problem",
       [](Arguments& line, const std::string& value) {
         line.options.seed = wholeNumber(value);
         return line.options.seed.has_value();
       }},
      {"skip-title", "", {}, "leave out the banner, the title pages and the speed measurement: straight to "
       "the setup questions",
       turnsOn(&ProgramOptions::skipTitle)},
      {"computer", "N", {}, "the last N players (1 to 6) are played by the computer",
       [](Arguments& line, const std::string& value) {
         const auto count = wholeNumber(value);
         // The range is checked on the 64-bit number, before the cast to int could change a huge
         // one into something that looks valid.
         if (!count || *count < 1 || *count > 6) return false;
         line.options.computerPlayers = static_cast<int>(*count);
         return true;
       }},
      {"level", "LEVEL", {}, "how the computer players of --computer play: easy, normal (the default) or hard",
       [](Arguments& line, const std::string& value) {
         for (const LevelWord& level : kLevelWords) {
           if (level.word != value) continue;
           line.options.computerLevel = level.level;
           return true;
         }
         return false;
       }},
      {"quick-battles", "", {},
       "battles in which no person takes part (between computer players, or a computer player against a "
       "neutral planet) pass about fifty times quicker; their dice and outcome stay the same",
       turnsOn(&ProgramOptions::quickBattles)},
      {"theme-colours", "", {FrontendKind::terminal},
       "show the terminal theme's colours instead of the PC's own (also when NO_COLOR is set)",
       turnsOn(&ProgramOptions::themeColours)},
      {"square-pixels", "", {FrontendKind::window},
       "show the PC's 720 x 400 picture with square pixels instead of at 4:3",
       turnsOn(&ProgramOptions::squarePixels)},
  };
  return rules;
}

bool knownTo(const OptionRule& rule, FrontendKind kind) {
  return rule.only.empty() || std::find(rule.only.begin(), rule.only.end(), kind) != rule.only.end();
}

// An option that belongs to another program is not found, so it is reported as unknown:
// --square-pixels is refused by the terminal program.
const OptionRule* findRule(std::string_view name, FrontendKind kind) {
  for (const OptionRule& rule : optionRules()) {
    if (rule.name == name && knownTo(rule, kind)) return &rule;
  }
  return nullptr;
}

// An argument as the message shows it: quoted, control characters escaped.
std::string quoted(const std::string& argument) {
  const std::string word = shellWord(argument);
  // A word that comes back without quotes gets them here, so that the argument stands out in the
  // message; one already starting with ' or $ is left as it is.
  return word.front() == '\'' || word.front() == '$' ? word : "'" + word + "'";
}

Arguments usageError(std::string error) {
  // Starts from a fresh value, so the options read before the error are dropped.
  Arguments line;
  line.action = Arguments::Action::usageError;
  line.error = std::move(error);
  return line;
}

std::string shortUsage(const std::string& program, FrontendKind kind) {
  std::string usage = "usage: " + program;
  for (const OptionRule& rule : optionRules()) {
    if (!knownTo(rule, kind)) continue;
    usage += " [--" + std::string(rule.name);
    if (!rule.valueName.empty()) usage += " " + std::string(rule.valueName);
    usage += "]";
  }
  return usage;
}

// One option's help: its name on the left, its text wrapped at 79 columns.
std::string helpEntry(const std::string& left, std::string_view help) {
  constexpr std::size_t kIndent = 22;
  constexpr std::size_t kWidth = 79;
  std::string text = left;
  std::size_t column = left.size();
  // At least two spaces must separate the name from its text. "  --load NAME" is 13 characters
  // long and is padded with 9 spaces to column 22; a left part of more than 20 would get a line of
  // its own.
  if (column + 2 > kIndent) {
    text += '\n';
    column = 0;
  }
  text.append(kIndent - column, ' ');
  column = kIndent;
  bool lineEmpty = true;
  std::size_t start = 0;
  while (start < help.size()) {
    // For the last word find returns npos, which min cuts to the end of the text; start then moves
    // past the end and the loop stops.
    const std::size_t end = std::min(help.find(' ', start), help.size());
    const std::string_view word = help.substr(start, end - start);
    // The 1 is the space before the word. A word that is first on its line is not wrapped, so one
    // too long for the width sticks out instead of causing blank lines.
    if (!lineEmpty && column + 1 + word.size() > kWidth) {
      text += '\n' + std::string(kIndent, ' ');
      column = kIndent;
      lineEmpty = true;
    }
    if (!lineEmpty) {
      text += ' ';
      ++column;
    }
    text += word;
    column += word.size();
    lineEmpty = false;
    start = end + 1;
  }
  return text + '\n';
}

// Help and version are the program's answer: one that did not reach standard
// output (closed, a full disk) is a failure, said on standard error.
int finishAnswer(const std::string& program) {
  // Output is buffered, so a failed write may first show at the flush; ferror also catches one
  // that failed earlier.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fprintf(stderr, "%s: cannot write to standard output: %s\n", program.c_str(), std::strerror(errno));
  return 1;
}

}  // namespace

Arguments parseArguments(const std::vector<std::string>& arguments, FrontendKind kind) {
  Arguments line;
  // Options that make sense only with computer players are collected and checked after the loop,
  // because --computer may follow them, as in --level hard --computer 2.
  std::vector<std::string> needComputer;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A bare -- is refused along with arguments that do not start with two dashes.
    if (!argument.starts_with("--") || argument.size() == 2) {
      return usageError("unexpected argument " + quoted(argument));
    }
    const std::size_t equals = argument.find('=');
    // In --seed=5 the equals sign is at index 6, so 6 - 2 = 4 characters are taken from index 2,
    // giving seed. Without one the rest of the argument is the name.
    const std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    const OptionRule* rule = findRule(name, kind);
    if (rule == nullptr) return usageError("unknown option " + quoted("--" + name));
    std::string value;
    if (rule->valueName.empty()) {
      if (equals != std::string::npos) return usageError("--" + name + " takes no value");
    } else if (equals != std::string::npos) {
      // The value begins after the first equals sign, so further ones belong to it.
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // The next argument is consumed whatever it looks like: --load --help asks for a saved game
      // called --help. The increment keeps the loop from reading it again as an option.
      value = arguments[++i];
    } else {
      return usageError("--" + name + " needs a value");
    }
    if (!rule->apply(line, value)) return usageError("--" + name + ": invalid value " + quoted(value));
    // Help and version take effect at once: arguments after them are not looked at, while an error
    // before them has already been returned. The checks below the loop are skipped too.
    if (line.action != Arguments::Action::play) return line;
    if (name == "level" || name == "quick-battles") needComputer.push_back(name);
  }
  // Without computer players these would be silently ignored.
  if (!needComputer.empty() && line.options.computerPlayers == 0) {
    // Names the first such option in the order typed.
    return usageError("--" + needComputer.front() + " needs --computer");
  }
  if (line.options.savesDirectory && line.options.userSaves) {
    return usageError("--saves and --user-saves name two places for the saved games");
  }
  return line;
}

std::string levelWord(ComputerLevel level) {
  for (const LevelWord& entry : kLevelWords) {
    if (entry.level == level) return std::string(entry.word);
  }
  // Reached only by a value that is not in the table; the word matches the level that the help
  // calls the default.
  return "normal";
}

std::string usageText(const std::string& program, FrontendKind kind) {
  std::string text = shortUsage(program, kind) + "\n\n";
  const char* where = kind == FrontendKind::terminal ? "this terminal" : kind == FrontendKind::window ? "a window" : "a web page";
  text += std::string("STARWREST, a turn-based space strategy game for two to seven players at one\n"
                      "keyboard, played in ") + where + ".\n\n";
  text += "Options:\n";
  for (const OptionRule& rule : optionRules()) {
    if (!knownTo(rule, kind)) continue;
    // The two leading spaces count towards the column at which the help text starts.
    std::string left = "  --" + std::string(rule.name);
    if (!rule.valueName.empty()) left += " " + std::string(rule.valueName);
    text += helpEntry(left, rule.help);
  }
  text += "\nSaved games are the files NAMEKDX in the current directory or the one --saves\n"
          "names. A game stopped by Ctrl+C, a hang-up, termination, a closed window or a\n"
          "lost display is saved there as RESCUE (RESCUE1 to RESCUE9 when that name is\n"
          "another game's); the message says where and how to carry on.\n";
  return text;
}

std::optional<int> answerArguments(const Arguments& arguments, const std::string& program,
                                     FrontendKind kind) {
  switch (arguments.action) {
    case Arguments::Action::play:
      return std::nullopt;
    case Arguments::Action::showHelp:
      std::fputs(usageText(program, kind).c_str(), stdout);
      return finishAnswer(program);
    case Arguments::Action::showVersion:
      std::printf("%s %s (the game of version %s)\n", program.c_str(), STARWREST_VERSION, kGameVersion);
      return finishAnswer(program);
    case Arguments::Action::usageError:
      std::fprintf(stderr, "%s: %s; %s\n", program.c_str(), arguments.error.c_str(),
                   shortUsage(program, kind).c_str());
      // Status 2 tells a wrong command line apart from the 1 that finishAnswer returns for output
      // that could not be written.
      return 2;
  }
  // Each case above returns, so this serves a value outside the enumeration and gives the function
  // a result on every path.
  return 2;
}

}  // namespace starwrest
