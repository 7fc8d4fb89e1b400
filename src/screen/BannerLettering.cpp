/*
 * Supplies the banner's lettering as rows with one byte per screen cell, and a second copy raised
 * by half a text row. The raised copy is computed from the first: raiseHalfRow treats a character
 * as an upper and a lower half and pairs the halves of neighbouring rows anew.
 */
#include "screen/BannerLettering.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/Cp437.h"

namespace starwrest {

namespace {

// These rows are UTF-8, in which a block character takes several bytes, so their sizes match the
// column count of kWidth only after the conversion.
constexpr std::array<std::string_view, 8> kLettering = {
    "     ▄█▀▀▀▀█▄  ▀▀▀██▀▀▀   ▄█▀▀█▄   ██▀▀▀▀█▄     ",
    "     ▀█▄▄▄▄▄      ██     ██▄▄▄▄██  ██▄▄▄▄█▀     ",
    "     ▄▄    ██     ██     ██    ██  ██  ▀█▄      ",
    "      ▀▀▀▀▀▀      ▀▀     ▀▀    ▀▀  ▀▀    ▀▀     ",
    "██    ██  ██▀▀▀▀█▄  ██▀▀▀▀▀▀  ▄█▀▀▀▀█▄  ▀▀▀██▀▀▀",
    "██ ▄▄ ██  ██▄▄▄▄█▀  ██▄▄▄▄    ▀█▄▄▄▄▄      ██   ",
    "██▄██▄██  ██  ▀█▄   ██        ▄▄    ██     ██   ",
    " ▀▀  ▀▀   ▀▀    ▀▀  ▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀      ▀▀   ",
};
constexpr std::size_t kWidth = 48;

bool hasUpperHalf(char c) { return c == cp437::kFullBlock || c == cp437::kUpperHalfBlock; }
bool hasLowerHalf(char c) { return c == cp437::kFullBlock || c == cp437::kLowerHalfBlock; }

char blockOf(bool upper, bool lower) {
  if (upper && lower) return cp437::kFullBlock;
  if (upper) return cp437::kUpperHalfBlock;
  if (lower) return cp437::kLowerHalfBlock;
  return ' ';
}

}  // namespace

BlockRows bannerRowsA() {
  BlockRows rows;
  for (std::string_view row : kLettering) rows.push_back(utf8ToCp437(row));
  rows.emplace_back(kWidth, ' ');
  return rows;
}

BlockRows bannerRowsB() { return raiseHalfRow(bannerRowsA()); }

BlockRows raiseHalfRow(const BlockRows& rows) {
  BlockRows raised;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    std::string row(rows[k].size(), ' ');
    for (std::size_t column = 0; column < row.size(); ++column) {
      // Below the last row, or past the end of a shorter one, the lower half counts as blank.
      const bool below = k + 1 < rows.size() && column < rows[k + 1].size() && hasUpperHalf(rows[k + 1][column]);
      // An upper half block above a full block gives a lower half block: the cell has no lower
      // half of its own to lift, but the one below has an upper half. The upper halves of the
      // first row have nowhere to go and drop out.
      row[column] = blockOf(hasLowerHalf(rows[k][column]), below);
    }
    raised.push_back(std::move(row));
  }
  return raised;
}

}  // namespace starwrest
