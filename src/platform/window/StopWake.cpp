/*
 * Runs a thread that polls the stop signals' descriptor together with an eventfd of its own,
 * through which the destructor ends it.
 */
#include "platform/window/StopWake.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "platform/StopSignals.h"

namespace starwrest {

StopWake::StopWake() : eventType_(SDL_RegisterEvents(1)), finish_(eventfd(0, EFD_CLOEXEC)) {
  // Without its own descriptor the watcher could be ended only by a stop.
  if (finish_ < 0) throw std::system_error(errno, std::generic_category(), "cannot watch for stop signals");
  watcher_ = std::thread([this] {
    pollfd watched[2] = {{stopWakeDescriptor(), POLLIN, 0}, {finish_, POLLIN, 0}};
    // A failed poll, such as one interrupted by a signal, is tried again.
    while (poll(watched, 2, -1) < 0) {
    }
    if ((watched[0].revents & POLLIN) == 0) return;
    SDL_Event event{};
    event.type = eventType_;
    SDL_PushEvent(&event);
  });
}

StopWake::~StopWake() {
  const std::uint64_t one = 1;
  // The write must come before the join, which would otherwise wait for a stop signal, and the
  // descriptor is closed only once the thread has ended.
  [[maybe_unused]] const ssize_t ignored = write(finish_, &one, sizeof one);
  watcher_.join();
  close(finish_);
}

}  // namespace starwrest
