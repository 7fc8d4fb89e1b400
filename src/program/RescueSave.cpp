#include "program/RescueSave.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/Files.h"
#include "turn/SaveFile.h"
#include "turn/SavedGame.h"

namespace starwrest {

std::string writeRescueSave(const GameState& state, std::string_view program) {
  const std::string file = saveFileName(kRescueName);
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::current_path(error);
  const std::string where = (directory / file).string();
  const std::string name(program);
  errno = 0;
  if (!replaceFile(file, savedGameText(state))) {
    const int cause = errno;
    return name + ": the game could not be saved in " + where + (cause != 0 ? ": " + std::string(std::strerror(cause)) : "");
  }
  return name + ": the game is saved in " + where + "; carry on there with: " + name + " --load " +
         std::string(kRescueName);
}

}  // namespace starwrest
