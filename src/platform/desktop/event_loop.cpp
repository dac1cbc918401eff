/*
 * Runs the app on one thread, in rounds: advance its clock, handle the waiting events, poll
 * transfers, draw if a frame is due, then sleep. `wakeAt` picks the earliest moment at which
 * something needs attention, and an event ends the sleep sooner. Times are in milliseconds of a
 * steady clock, and `now` stays the same from one `advance` to the next.
 */
#include "platform/desktop/event_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "platform/desktop/input.h"

namespace verbolina {
namespace {

constexpr double never = std::numeric_limits<double>::infinity();
constexpr double transferPollMs = 10, audioPollMs = 500;

double clockMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void waitForEvent(double ms) {
  constexpr double longest = std::numeric_limits<int>::max();
  // Rounded up, since a wait of 0.4 ms cut to 0 would spin until the time came. -1 waits without
  // limit, and the null pointer leaves the event in the queue.
  SDL_WaitEventTimeout(nullptr, ms >= longest ? -1 : static_cast<int>(std::ceil(std::max(ms, 0.0))));
}

class EventLoop {
 public:
  EventLoop(Application& app, Window& window, SdlAudio& audio, Transfers transfers)
      : app(app), window(window), audio(audio), transfers(std::move(transfers)) {}

  void run() {
    for (advance(); handleEvents(); advance()) {
      transfers.poll();
      drawIfDue();
      window.showHand(app.handCursor());
      if (!wantsFrame()) audio.closeIfQuiet();
      waitForEvent(wakeAt() - clockMs());
    }
  }

 private:
  void advance() {
    const double before = std::exchange(now, clockMs());
    app.advance(now - before);
  }

  // False when it is time to quit.
  bool handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return false;
      if (event.type == SDL_WINDOWEVENT) handle(event.window);
      // Window events go on to the input too, which looks for the pointer leaving.
      deliverInput(event, window.toStage(), app);
    }
    return true;
  }

  void handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: damaged = true; break;
      case SDL_WINDOWEVENT_HIDDEN:
      case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
      case SDL_WINDOWEVENT_CLOSE: app.close(); break;
    }
  }

  void setActive(bool isActive) {
    // Several window events can mean the same change; the app hears of it once.
    if (std::exchange(active, isActive) != isActive) app.setActive(isActive);
  }

  bool outOfDate() const { return damaged || app.needsDrawing(); }
  bool wantsFrame() const { return active && (outOfDate() || app.idleFor() == 0); }

  void drawIfDue() {
    if (now < nextFrame || !wantsFrame()) return;
    // Counting from the frame's own time keeps the beat; after a pause it starts anew.
    const double period = window.frameMs();
    // With a period of 16 and a frame due at 100 but drawn at 105, the next is due at 116, not
    // 121. Drawn at 500, it is followed at 516.
    nextFrame = (now - nextFrame < period ? nextFrame : now) + period;
    if (outOfDate()) window.paint(app);
    damaged = false;
  }

  double wakeAt() const {
    // While inactive, the app's own timer does not wake the loop.
    const double timer = active ? now + app.idleFor().value_or(never) : never;
    return std::min({wantsFrame() ? nextFrame : timer, transfers.busy() ? now + transferPollMs : never,
                     audio.isOpen() ? now + audioPollMs : never});
  }

  Application& app;
  Window& window;
  SdlAudio& audio;
  Transfers transfers;
  double now = clockMs(), nextFrame = now;
  bool active = true, damaged = true;
};

}  // namespace

void runEventLoop(Application& app, Window& window, SdlAudio& audio, Transfers transfers) {
  EventLoop(app, window, audio, std::move(transfers)).run();
}

}  // namespace verbolina
