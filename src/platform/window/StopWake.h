#pragma once

#include <SDL.h>

#include <thread>

namespace starwrest {

// Wakes the window's wait for events when a stop signal comes: a thread of its
// own sleeps on the stop signals' pipe and then pushes an event, so that the
// wait needs no timeout to notice a stop.
class StopWake {
 public:
  StopWake();
  ~StopWake();
  StopWake(const StopWake&) = delete;
  StopWake& operator=(const StopWake&) = delete;

 private:
  Uint32 eventType_;
  int finish_ = -1;
  std::thread watcher_;
};

}  // namespace starwrest
