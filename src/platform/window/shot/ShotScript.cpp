#include "platform/window/shot/ShotScript.h"

#include <charconv>
#include <chrono>
#include <sstream>

#include "platform/Cp437.h"
#include "platform/Keys.h"

namespace starwrest {

namespace {

std::string unescape(std::string_view text, int line) {
  std::string keys;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      keys.push_back(text[i]);
      continue;
    }
    if (++i == text.size()) throw ShotScriptError("line " + std::to_string(line) + ": a lone \\ at the end");
    switch (text[i]) {
      case 'r': keys.push_back(keys::kReturn); break;
      case 'b': keys.push_back(keys::kBackspace); break;
      case 'e': keys.push_back(keys::kEscape); break;
      case '\\': keys.push_back('\\'); break;
      default: throw ShotScriptError("line " + std::to_string(line) + ": unknown escape \\" + text[i]);
    }
  }
  return utf8ToCp437(keys);
}

template <typename Number>
Number numberArgument(std::string_view text, int line) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
    throw ShotScriptError("line " + std::to_string(line) + ": not a number: " + std::string(text));
  }
  return value;
}

}  // namespace

ShotScript parseShotScript(std::string_view text) {
  ShotScript script;
  std::istringstream lines{std::string(text)};
  std::string lineText;
  for (int line = 1; std::getline(lines, lineText); ++line) {
    if (!lineText.empty() && lineText.back() == '\r') lineText.pop_back();
    if (lineText.empty() || lineText.front() == '#') continue;
    const std::string_view whole(lineText);
    const std::size_t space = whole.find(' ');
    const std::string_view command = whole.substr(0, space);
    const std::string_view argument = space == std::string_view::npos ? std::string_view{} : whole.substr(space + 1);
    if (command == "seed" && script.steps.empty()) {
      script.seed = numberArgument<std::uint64_t>(argument, line);
    } else if (command == "keys") {
      script.steps.emplace_back(ShotScript::Keys{unescape(argument, line)});
    } else if (command == "wait") {
      const std::chrono::duration<double> seconds(numberArgument<double>(argument, line));
      script.steps.emplace_back(ShotScript::Wait{std::chrono::duration_cast<Nanoseconds>(seconds)});
    } else if (command == "shot" && !argument.empty()) {
      script.steps.emplace_back(ShotScript::Shot{std::string(argument)});
    } else {
      throw ShotScriptError("line " + std::to_string(line) + ": cannot read: " + lineText);
    }
  }
  return script;
}

}  // namespace starwrest
