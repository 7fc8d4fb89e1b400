#pragma once

#include <string>
#include <vector>

namespace starwrest {

// Rows of block characters (code page 437 full, upper-half and lower-half blocks).
using BlockRows = std::vector<std::string>;

// The game's name in block letters, 48 columns: STAR in rows 1..4, WREST in
// rows 5..8, and a blank ninth row that wipes what the rising banner leaves.
BlockRows bannerRowsA();
// The same lettering standing half a text row higher.
BlockRows bannerRowsB();

// Lifts block rows by half a row: row k shows the lower halves of row k in its
// upper halves and the upper halves of row k + 1 in its lower halves.
BlockRows raiseHalfRow(const BlockRows& rows);

}  // namespace starwrest
