/*
 * Loads a shot script, turning a failed read into an exception that carries the reason, and draws
 * a text screen into a picture that goes to a PNG file either whole or reduced to the icon the
 * shot asks for.
 */
#include "platform/window/shot/ShotPicture.h"

#include <stdexcept>

#include "platform/Files.h"
#include "platform/window/PngFile.h"
#include "platform/window/ScreenPicture.h"
#include "platform/window/shot/IconPicture.h"

namespace starwrest {

ShotScript readShotScript(const std::string& file) {
  const ReadResult read = readFile(file);
  if (!read.contents) throw std::runtime_error("cannot read " + file + ": " + read.reason);
  return parseShotScript(*read.contents);
}

void writeShotPicture(const PcFont& font, const TextScreen& screen, const ShotScript::Shot& shot, const std::string& path) {
  ScreenPicture picture(font);
  picture.draw(screen, true, false);
  if (shot.icon) {
    writePng(iconPicture(picture, *shot.icon), shot.icon->size, shot.icon->size, path);
  } else {
    writePng(picture, path);
  }
}

}  // namespace starwrest
