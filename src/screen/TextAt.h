#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/Console.h"

namespace starwrest {

// Prints the text from (row, column) on in the console's current colours.
void printAt(Console& console, int row, int column, std::string_view text);

struct TextAt {
  int row;
  int column;
  std::string_view text;
};

// Prints each text at its place, one after the other.
void printLines(Console& console, std::initializer_list<TextAt> lines);

}  // namespace starwrest
