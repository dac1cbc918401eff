/*
 * Serves the app's requests to the device through SDL; a failure is written to stderr and not
 * reported to the caller.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>

namespace verbolina {

Shared DesktopDevice::share(const std::string&, const std::string& text) {
  if (SDL_SetClipboardText(text.c_str())) std::cerr << "verbolina: cannot copy: " << SDL_GetError() << '\n';
  return Shared::toClipboard;
}

void DesktopDevice::debug(const std::string& line) {
  if (std::getenv("VERBOLINA_DEBUG")) std::cerr << line << '\n';
}

void DesktopDevice::exit() {
  // Only queued: the event loop stops when it reaches this event, after those queued before it.
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
}

void DesktopDevice::open(const std::string& url, const std::string&) {
  if (SDL_OpenURL(webAddress(url).c_str())) {
    std::cerr << "verbolina: cannot open a link: " << SDL_GetError() << '\n';
  }
}

}  // namespace verbolina
