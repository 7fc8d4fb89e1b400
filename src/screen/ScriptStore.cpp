/*
 * Turns the authoring text of the screen scripts into one flat list of items and reads it back in
 * order. parse goes line by line: a label becomes a restore point that holds an index into the
 * list, and any other line that is not blank goes through an ItemLine, which appends its items.
 * restore jumps to such an index and read advances from there. Errors end in scriptError, which
 * never returns, so the code behind a check can rely on it.
 */
#include "screen/ScriptStore.h"

#include <cctype>
#include <cstdlib>
#include <iostream>

#include "platform/Cp437.h"

namespace starwrest {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool isLabel(std::string_view line) {
  // A quoted text that ends in a colon is no label, as its last character is the quote.
  if (line.size() < 2 || line.back() != ':') return false;
  line.remove_suffix(1);
  // The cast matters because UTF-8 bytes can be negative as char, for which isalpha is undefined.
  if (!std::isalpha(static_cast<unsigned char>(line.front()))) return false;
  for (char c : line) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Splits one line of items; `lineNumber` names the line in error messages.
class ItemLine {
 public:
  ItemLine(std::string_view line, int lineNumber) : line_(line), lineNumber_(lineNumber) {}

  void appendTo(std::vector<ScriptItem>& items) {
    // An item is demanded at the start and after each comma, so a comma at the end of the line
    // fails in number.
    for (;;) {
      skipBlanks();
      items.push_back(item());
      skipBlanks();
      if (at_ == line_.size()) return;
      if (line_[at_] != ',') fail("a comma expected between items");
      ++at_;
    }
  }

 private:
  ScriptItem item() {
    if (at_ < line_.size() && line_[at_] == '"') return text();
    return number();
  }

  ScriptItem text() {
    // The next quote ends the text, so a text cannot contain one; commas inside it are kept.
    const std::size_t close = line_.find('"', at_ + 1);
    if (close == std::string_view::npos) fail("a text without its closing quote");
    const std::string_view utf8 = line_.substr(at_ + 1, close - at_ - 1);
    at_ = close + 1;
    return utf8ToCp437(utf8);
  }

  ScriptItem number() {
    const std::size_t start = at_;
    if (at_ < line_.size() && line_[at_] == '-') ++at_;
    const std::size_t digits = at_;
    while (at_ < line_.size() && std::isdigit(static_cast<unsigned char>(line_[at_]))) ++at_;
    // A lone minus sign has no digits and fails here. Nine digits at most keep the value within a
    // 32-bit int, so stoi cannot overflow.
    if (at_ == digits || at_ - digits > 9) fail("an item that is neither a quoted text nor a whole number");
    return std::stoi(std::string(line_.substr(start, at_ - start)));
  }

  void skipBlanks() {
    while (at_ < line_.size() && isBlank(line_[at_])) ++at_;
  }

  [[noreturn]] void fail(std::string_view what) const {
    scriptError("line " + std::to_string(lineNumber_) + ": " + std::string(what));
  }

  // A view into the text being parsed, so an ItemLine must not outlive it.
  std::string_view line_;
  int lineNumber_;
  std::size_t at_ = 0;
};

}  // namespace

ScriptStore ScriptStore::parse(std::string_view utf8) {
  ScriptStore store;
  int lineNumber = 0;
  while (!utf8.empty()) {
    const std::size_t end = utf8.find('\n');
    const std::string_view line = trimmed(utf8.substr(0, end));
    // Without a final newline the rest of the text is the last line, and removing all of it ends
    // the loop.
    utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
    // Counted before blank lines and labels are skipped, so error messages give the line as it
    // stands in the text.
    ++lineNumber;
    if (line.empty()) continue;
    if (isLabel(line)) {
      // The size of the list is the index that the next item will get, so the label needs no item
      // yet.
      store.points_.push_back({std::string(line.substr(0, line.size() - 1)), store.items_.size()});
      continue;
    }
    ItemLine(line, lineNumber).appendTo(store.items_);
  }
  return store;
}

void ScriptStore::restore(std::string_view point) {
  for (const RestorePoint& p : points_) {
    // If a name occurs twice, the first point wins.
    if (p.name == point) {
      position_ = p.position;
      return;
    }
  }
  scriptError("no restore point named " + std::string(point));
}

const ScriptItem& ScriptStore::read() {
  if (position_ >= items_.size()) scriptError("read past the last item");
  // The reference points into the store and stays valid while later reads merely move the
  // position.
  return items_[position_++];
}

void scriptError(std::string_view message) {
  std::cerr << "starwrest: screen scripts: " << message << '\n';
  std::abort();
}

}  // namespace starwrest
