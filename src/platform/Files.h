#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace starwrest {

// Files in the current directory, as the game reads and writes them.

// Writes the bytes under `name`, replacing any file of that name only once the
// new contents are safely on disk: a temporary file in the same directory is
// written, synced and renamed over the old one. A symbolic link is written
// through, to the file it leads to; the replaced file's permission bits are
// kept. Temporary files that an earlier, killed save of the same file left
// behind are removed. On any failure the old file is left as it was, no
// temporary file remains, the answer is false and errno tells the cause where
// the system gave one; once the new contents are in place the answer is true.
bool replaceFile(const std::string& name, std::string_view contents);

// The whole contents of a regular file; nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& name);

}  // namespace starwrest
