#include "platform/window/DisplayLoss.h"

#include "platform/StopSignals.h"

#ifdef STARWREST_X11
#include <SDL_syswm.h>
#include <dlfcn.h>
#endif

namespace starwrest {

#ifdef STARWREST_X11

namespace {

Window watchedWindow = 0;
XErrorHandler previousHandler = nullptr;

// An error about the window: someone destroyed it. Taking the window down
// would only bring more such errors, which SDL hands to Xlib's own handler
// once it has let go of the display, so the program ends here as well.
int onError(Display* display, XErrorEvent* error) {
  if (watchedWindow != 0 && error->resourceid == watchedWindow) stopWithoutUnwinding();
  return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

// Xlib ends the program when this returns: it does not.
int onBrokenConnection(Display*) { stopWithoutUnwinding(); }

}  // namespace

void watchDisplay(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  // The Xlib that SDL has loaded for its window; the program needs none of its own.
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (xlib == nullptr) return;
  const auto setErrorHandler = reinterpret_cast<XErrorHandler (*)(XErrorHandler)>(dlsym(xlib, "XSetErrorHandler"));
  const auto setIOErrorHandler =
      reinterpret_cast<XIOErrorHandler (*)(XIOErrorHandler)>(dlsym(xlib, "XSetIOErrorHandler"));
  if (setErrorHandler == nullptr || setIOErrorHandler == nullptr) return;
  watchedWindow = info.info.x11.window;
  previousHandler = setErrorHandler(onError);
  setIOErrorHandler(onBrokenConnection);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool windowDestroyed(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  return x.type == DestroyNotify && x.xdestroywindow.window == watchedWindow;
}

#else

void watchDisplay(SDL_Window*) {}

bool windowDestroyed(const SDL_Event&) { return false; }

#endif

}  // namespace starwrest
