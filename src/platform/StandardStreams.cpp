/*
 * Tests the three standard descriptors in turn and opens /dev/null for a closed one.
 */
#include "platform/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace starwrest {

void openMissingStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    const int nowhere = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    // open returns the lowest free number, normally the stream itself, which must then stay open.
    if (nowhere < 0 || nowhere == stream) continue;
    dup2(nowhere, stream);
    close(nowhere);
  }
}

}  // namespace starwrest
