#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace starwrest {

// Files as the game reads and writes them.

// How a file is written.
struct FileWrite {
  // Take the name only while no file (nor link) has it; else fail with EEXIST.
  bool keepExisting = false;
  // A new file readable and writable by its owner alone.
  bool ownerOnly = false;
};

// The outcome of a write: whether the file holds the new contents, and if not
// why, in words (the system's reason, or the rule the write kept to).
struct WriteResult {
  bool written = false;
  std::string reason;
  explicit operator bool() const { return written; }
};

// Writes the bytes under `name`, replacing any file of that name only once the
// new contents are safely on disk: a temporary file in the same directory is
// written, synced and renamed over the old one. A symbolic link is written
// through, to the file it leads to, where the system itself would follow it:
// in a sticky directory that anyone may write to (/tmp) only a link of the
// player's own or of the directory's owner. Only a plain file is replaced: a
// named pipe, a device or a directory in its place (or where its link leads)
// fails the write and stays as it is. The replaced file's permission
// bits are kept. Temporary files that an earlier save of the same file left
// behind are removed once the process that wrote them is gone. On any failure
// the old file is left as it was, no temporary file remains and errno tells
// the cause where the system gave one.
WriteResult replaceFile(const std::string& name, std::string_view contents, const FileWrite& how = {});

// The longest file the game reads: far more than any it reads needs (a saved
// game has some kilobytes).
inline constexpr std::size_t kLongestFileRead = std::size_t{1} << 20;

// The whole contents of a regular file, or the reason it cannot be read (a
// longer file than the above is too large).
struct ReadResult {
  std::optional<std::string> contents;
  std::string reason;
};
ReadResult readFile(const std::string& name);

// The whole contents of a regular file; nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& name);

}  // namespace starwrest
