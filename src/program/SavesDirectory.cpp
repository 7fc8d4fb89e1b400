/*
 * Finds and makes the directory for saved games. Only absolute values of the environment variables
 * count, and XDG_DATA_HOME goes before HOME.
 */
#include "program/SavesDirectory.h"

#include <cstdlib>
#include <filesystem>

namespace starwrest {

std::optional<std::string> absoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  // An empty value fails this test too, since its first character is the terminating zero.
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::string(value);
}

std::optional<std::string> userSavesDirectory() {
  namespace fs = std::filesystem;
  if (const auto data = absoluteVariable("XDG_DATA_HOME")) return (fs::path(*data) / "starwrest").string();
  if (const auto home = absoluteVariable("HOME")) return (fs::path(*home) / ".local/share/starwrest").string();
  return std::nullopt;
}

std::optional<std::string> makeSavesDirectory(const std::string& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  // A directory that exists already is no error here.
  if (error) return error.message();
  if (!std::filesystem::is_directory(directory, error)) return "it is not a directory";
  return std::nullopt;
}

}  // namespace starwrest
