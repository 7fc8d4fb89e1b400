#pragma once

#include <string>
#include <string_view>

namespace starwrest {

// The text as one word a shell reads back as it is: bare when it holds only
// plain characters, else in single quotes, and with control characters (a
// newline in a directory's name) written as escapes in $'...', so that a
// message stays one line that can be copied.
std::string shellWord(std::string_view text);

}  // namespace starwrest
