#include <sys/stat.h>

namespace {

// Emscripten's file system starts with every permission masked, which would
// leave every file the suite writes unreadable; a shell's usual mask instead.
const bool kMaskSet = [] {
  ::umask(022);
  return true;
}();

}  // namespace
