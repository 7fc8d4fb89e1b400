#include "platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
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
mode_t newFileMode(const FileWrite& how) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return (how.ownerOnly ? 0600 : 0666) & ~mask;
}

// The permissions the new contents get: those of the file they replace, or
// those of a new file.
mode_t replacementMode(const std::filesystem::path& target, const FileWrite& how) {
  struct stat info {};
  if (!how.keepExisting && ::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 0777;
  return newFileMode(how);
}

std::filesystem::path directoryOf(const std::filesystem::path& file) {
  return file.parent_path().empty() ? "." : file.parent_path();
}

// A failed write: errno set to the cause, and the reason in words (the
// system's, unless the write kept to a rule of its own).
WriteResult failure(int cause, std::string reason = {}) {
  if (reason.empty()) reason = std::strerror(cause);
  errno = cause;
  return {false, std::move(reason)};
}

// The system's rule for links in a sticky directory that anyone may write to:
// only a link of the follower's own or of the directory's owner is followed,
// so that nobody can plant one that leads another user's save elsewhere.
bool mayFollow(const std::filesystem::path& link) {
  struct stat directory {};
  struct stat self {};
  if (::stat(directoryOf(link).c_str(), &directory) != 0 || ::lstat(link.c_str(), &self) != 0) return true;
  const bool open = (directory.st_mode & S_ISVTX) != 0 && (directory.st_mode & S_IWOTH) != 0;
  return !open || self.st_uid == ::geteuid() || self.st_uid == directory.st_uid;
}

// The file a save of `name` writes: the name itself, or the file its symbolic
// links lead to (which need not exist yet).
struct Target {
  std::optional<std::filesystem::path> path;
  WriteResult refusal;
};

Target followLinks(const std::filesystem::path& name) {
  constexpr int kMostLinks = 40;
  std::filesystem::path target = name;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    const auto link = std::filesystem::read_symlink(target, error);
    if (error) return {target, {}};
    if (!mayFollow(target)) {
      return {std::nullopt,
              failure(EACCES, "it is a link that someone else put in a directory anyone may write to")};
    }
    target = target.parent_path() / link;
  }
  return {std::nullopt, failure(ELOOP)};
}

// The file that links lead to, as long as it is a plain file or none yet: a
// named pipe, a device or a directory is nothing a save may replace.
Target replaceableTarget(const std::filesystem::path& name) {
  Target target = followLinks(name);
  struct stat info {};
  if (!target.path || ::stat(target.path->c_str(), &info) != 0 || S_ISREG(info.st_mode)) return target;
  if (S_ISDIR(info.st_mode)) return {std::nullopt, failure(EISDIR)};
  return {std::nullopt, failure(EINVAL, "it is not a plain file")};
}

// The temporary files a save of `target` makes: "." + its name + "." + the
// writer's process id + "." and six characters chosen by mkstemp.
std::string temporaryStem(const std::filesystem::path& target) { return "." + target.filename().string() + "."; }

std::string temporaryPattern(const std::filesystem::path& target) {
  return (target.parent_path() / (temporaryStem(target) + std::to_string(::getpid()) + ".XXXXXX")).string();
}

// The process that wrote a temporary file of `stem`, or nothing for another file.
std::optional<pid_t> writerOf(const std::string& name, const std::string& stem) {
  if (!name.starts_with(stem)) return std::nullopt;
  const std::string_view rest = std::string_view(name).substr(stem.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
  const std::string_view suffix(end, static_cast<std::size_t>(rest.data() + rest.size() - end));
  if (error != std::errc() || end == rest.data() || pid <= 0 || suffix.size() != 7 || suffix[0] != '.') {
    return std::nullopt;
  }
  if (!std::all_of(suffix.begin() + 1, suffix.end(), [](unsigned char c) { return std::isalnum(c) != 0; })) {
    return std::nullopt;
  }
  return pid;
}

bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Removes what earlier saves of `target` left behind when they were killed
// before they could clean up. A temporary whose writer still runs may be its
// save under way and stays. A directory that cannot be listed is left as it is.
void removeStaleTemporaries(const std::filesystem::path& target) {
  const std::string stem = temporaryStem(target);
  std::error_code error;
  for (std::filesystem::directory_iterator entry(directoryOf(target), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    const auto writer = writerOf(entry->path().filename().string(), stem);
    if (writer && processGone(*writer) && entry->is_regular_file(ignored) && !entry->is_symlink(ignored)) {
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

// Puts the temporary in the target's place. A name that must stay free of an
// older file is taken by a hard link, which fails where the name is taken, or
// where the file system has no links by a rename that does not replace.
bool putInPlace(const std::string& temporary, const std::filesystem::path& target, const FileWrite& how) {
  if (!how.keepExisting) return ::rename(temporary.c_str(), target.c_str()) == 0;
  if (::link(temporary.c_str(), target.c_str()) == 0) {
    ::unlink(temporary.c_str());
    return true;
  }
  if (errno == EEXIST) return false;
#ifdef RENAME_NOREPLACE
  return ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
#else
  // A web page's one thread is the only writer of its file system: a look
  // before the rename cannot be overtaken.
  struct stat taken {};
  if (::lstat(target.c_str(), &taken) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(temporary.c_str(), target.c_str()) == 0;
#endif
}

// Reads an open file to its end, as long as it is a plain file of at most the
// longest size; a file that grows past it while it is read is too large all the same.
ReadResult readPlainFile(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    return {std::nullopt, S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a plain file"};
  }
  if (static_cast<std::uintmax_t>(info.st_size) > kLongestFileRead) return {std::nullopt, std::strerror(EFBIG)};
  std::string contents;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {std::nullopt, std::strerror(errno)};
    if (got == 0) return {std::move(contents), {}};
    if (contents.size() + static_cast<std::size_t>(got) > kLongestFileRead) return {std::nullopt, std::strerror(EFBIG)};
    contents.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

WriteResult replaceFile(const std::string& name, std::string_view contents, const FileWrite& how) {
  const Target target = how.keepExisting ? Target{name, {}} : replaceableTarget(name);
  if (!target.path) return target.refusal;
  removeStaleTemporaries(*target.path);
  std::string temporary = temporaryPattern(*target.path);
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return failure(errno);
  if (!writeTemporary(fd, replacementMode(*target.path, how), contents) || !putInPlace(temporary, *target.path, how)) {
    // errno still tells the cause when the temporary is gone.
    const int cause = errno;
    ::unlink(temporary.c_str());
    return failure(cause);
  }
  syncDirectoryOf(*target.path);
  return {true, {}};
}

ReadResult readFile(const std::string& name) {
  // Not blocking, so that a named pipe in the file's place cannot hold the game.
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {std::nullopt, std::strerror(errno)};
  const ReadResult read = readPlainFile(fd);
  ::close(fd);
  return read;
}

std::optional<std::string> readWholeFile(const std::string& name) { return readFile(name).contents; }

}  // namespace starwrest
