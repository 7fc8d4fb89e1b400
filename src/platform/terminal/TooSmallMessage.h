#pragma once

#include <string>
#include <vector>

namespace starwrest {

// The lines that ask a terminal of `columns` x `rows` to grow to the PC's
// 80 x 25: three lines where they fit its width, else the same words wrapped
// to it, as many lines as it has rows. A terminal that does not tell its size
// (a serial line reports 0 x 0, and curses assumes its type's default) is
// told how to give it instead.
std::vector<std::string> tooSmallMessage(int columns, int rows, bool sizeKnown = true);

}  // namespace starwrest
