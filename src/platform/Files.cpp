#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace starwrest {

namespace {

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The permissions a newly created file would get.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The permissions the new contents get: those of the file they replace, or
// those of a new file.
mode_t replacementMode(const std::filesystem::path& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 0777;
  return newFileMode();
}

// The file a save of `name` writes: the name itself, or the file its symbolic
// links lead to (which need not exist yet). Nothing for a loop of links.
std::optional<std::filesystem::path> followLinks(const std::filesystem::path& name) {
  constexpr int kMostLinks = 40;
  std::filesystem::path target = name;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    const auto link = std::filesystem::read_symlink(target, error);
    if (error) return target;
    target = target.parent_path() / link;
  }
  errno = ELOOP;
  return std::nullopt;
}

std::filesystem::path directoryOf(const std::filesystem::path& file) {
  return file.parent_path().empty() ? "." : file.parent_path();
}

// The temporary files a save of `target` makes: "." + its name + "." and six
// characters chosen by mkstemp.
std::string temporaryPattern(const std::filesystem::path& target) {
  return (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
}

bool isTemporaryOf(const std::filesystem::path& file, const std::string& stem) {
  const std::string name = file.filename().string();
  return name.size() == stem.size() + 6 && name.starts_with(stem) &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Removes what earlier saves of `target` left behind when they were killed
// before they could clean up. A directory that cannot be listed is left as it
// is.
void removeStaleTemporaries(const std::filesystem::path& target) {
  const std::string stem = "." + target.filename().string() + ".";
  std::error_code error;
  for (std::filesystem::directory_iterator entry(directoryOf(target), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    if (isTemporaryOf(entry->path(), stem) && entry->is_regular_file(ignored) && !entry->is_symlink(ignored)) {
      std::filesystem::remove(entry->path(), ignored);
    }
  }
}

// Makes the rename itself durable where the directory can be opened. The new
// file is in place either way, so this cannot fail the save.
void syncDirectoryOf(const std::filesystem::path& target) {
  const int fd = ::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes and closes the temporary file; false at the first error.
bool writeTemporary(int fd, mode_t mode, std::string_view contents) {
  const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, contents) && ::fsync(fd) == 0;
  return ::close(fd) == 0 && written;
}

}  // namespace

bool replaceFile(const std::string& name, std::string_view contents) {
  const auto target = followLinks(name);
  if (!target) return false;
  removeStaleTemporaries(*target);
  std::string temporary = temporaryPattern(*target);
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  if (!writeTemporary(fd, replacementMode(*target), contents) || ::rename(temporary.c_str(), target->c_str()) != 0) {
    // errno still tells the cause when the temporary is gone.
    const int cause = errno;
    ::unlink(temporary.c_str());
    errno = cause;
    return false;
  }
  syncDirectoryOf(*target);
  return true;
}

std::optional<std::string> readWholeFile(const std::string& name) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(name, error)) return std::nullopt;
  std::ifstream file(name, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream contents;
  contents << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return std::move(contents).str();
}

}  // namespace starwrest
