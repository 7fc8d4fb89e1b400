#pragma once

namespace starwrest {

// Puts /dev/null in the place of standard input, output or error where the
// program was started with it closed, so that no file or display connection
// the program opens later takes that number and receives what is written to
// standard error (or is replaced when a library quiets standard error).
void openMissingStandardStreams();

}  // namespace starwrest
