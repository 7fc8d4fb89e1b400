/*
 * Prints texts at given positions, moving the cursor before each one; a list is printed in its own
 * order.
 */
#include "screen/TextAt.h"

namespace starwrest {

void printAt(Console& console, int row, int column, std::string_view text) {
  console.locate(row, column);
  console.print(text);
}

void printLines(Console& console, std::initializer_list<TextAt> lines) {
  for (const TextAt& line : lines) printAt(console, line.row, line.column, line.text);
}

}  // namespace starwrest
