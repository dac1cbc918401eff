#pragma once

#include <functional>

#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/window.h"

namespace verbolina {

// The network's transfers, which move on only when they are polled.
struct Transfers {
  std::function<bool()> busy;
  std::function<void()> poll;
};

// Drives the app until it exits or its window is closed. At rest the thread sleeps until the next event.
void runEventLoop(Application& app, Window& window, SdlAudio& audio, Transfers transfers);

}  // namespace verbolina
