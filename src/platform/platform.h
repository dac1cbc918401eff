#pragma once

#include <optional>
#include <string_view>

#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/network.h"
#include "platform/storage.h"

namespace verbolina {

// What a back end gives the app. All of it outlives the app.
struct Platform {
  Fonts& fonts;
  Audio& audio;
  Storage& storage;
  Network& network;
  Device& device;
};

enum class Key { back, menu, search, erase, enter };

struct PointerEvent {
  // `leave`: the mouse has left the window, or the system has cancelled a touch.
  enum class Kind { down, move, up, leave };

  Kind kind;
  Point at;  // in stage units
  bool finger = false;
};

// What a back end drives. Its loop is: advance the clock, hand over input and finished transfers, draw if
// needed, sleep for `idleFor` or until something happens.
class Application {
 public:
  virtual ~Application() = default;

  virtual void advance(double elapsedMs) = 0;
  // 0 while something moves and wants every display frame; nothing while only input can change anything.
  virtual std::optional<double> idleFor() const = 0;

  virtual bool needsDrawing() const = 0;
  // The colour to clear the whole screen with, margins included, before `draw`.
  virtual Color backdrop() const = 0;
  virtual void draw(Canvas& canvas) = 0;
  virtual bool handCursor() const = 0;

  virtual void pointer(PointerEvent event) = 0;
  // `distance` is in stage units, positive towards the end of a list.
  virtual void wheel(Point at, double distance) = 0;
  virtual void key(Key key) = 0;
  virtual void type(std::string_view text) = 0;
  // False in the background, where `advance` does not move the clock.
  virtual void setActive(bool active) = 0;
  // The window's close button. The app may ask the player first, and ends through `Device::exit`.
  virtual void close() = 0;
};

}  // namespace verbolina
