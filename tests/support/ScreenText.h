#pragma once

#include <cstddef>
#include <string>

#include "platform/Cp437.h"
#include "platform/TextScreen.h"

namespace starwrest::testing {

// Columns first..last of a screen row as UTF-8 text, trailing blanks dropped.
inline std::string rowText(const TextScreen& screen, int row, int first = 1, int last = TextScreen::kColumns) {
  std::string cp437;
  for (int column = first; column <= last; ++column) cp437.push_back(static_cast<char>(screen.at(row, column).character));
  cp437.erase(cp437.find_last_not_of(' ') + 1);
  return cp437ToUtf8(cp437);
}

// `length` cells of a screen row from `column` on as UTF-8 text, blanks kept.
inline std::string cellText(const TextScreen& screen, int row, int column, std::size_t length) {
  std::string cp437;
  for (std::size_t i = 0; i < length; ++i) {
    cp437.push_back(static_cast<char>(screen.at(row, column + static_cast<int>(i)).character));
  }
  return cp437ToUtf8(cp437);
}

// Rows first..last (columns first..last), one text line each, joined by newlines.
inline std::string screenText(const TextScreen& screen, int firstRow = 1, int lastRow = TextScreen::kRows,
                              int firstColumn = 1, int lastColumn = TextScreen::kColumns) {
  std::string text;
  for (int row = firstRow; row <= lastRow; ++row) text += rowText(screen, row, firstColumn, lastColumn) + "\n";
  return text;
}

}  // namespace starwrest::testing
