#pragma once

#include <filesystem>
#include <stdexcept>

#include "app/app.h"
#include "platform/cairo/picture.h"
#include "platform/headless/headless.h"
#include "platform/sqlite/sqlite_storage.h"
#include "service/local_service.h"

namespace verbolina {

// The whole app without a screen, on a clock that moves only when told. It can do only what a player can.
// What cannot be done, such as a tap on a clip that is not there, throws std::runtime_error.
class Driver {
 public:
  Driver(const std::filesystem::path& dataDir, AppSetup setup);

  // A finger, in stage units, through the real hit test. Fast enough for a double tap.
  void down(Point at) { touch(PointerEvent::Kind::down, at); }
  void move(Point at) { touch(PointerEvent::Kind::move, at); }
  void up() { touch(PointerEvent::Kind::up, finger); }
  // Waits, as a player does, until a screen that has just changed beneath this spot can be seen.
  void aim(Point at);
  // Aims, then taps.
  void tap(Point at);
  // Where the clip stands once the player can see it.
  void tap(std::string_view path) {
    aim(clip(path).box.centre());
    tap(clip(path).box.centre());
  }

  // Lets requests in flight finish, then runs the clock on.
  void wait(double ms);

  // The last-drawn visible clip whose path ends in these names.
  std::optional<ClipInfo> find(std::string_view path) const;
  ClipInfo clip(std::string_view path) const;

  // Draws the stage at double scale.
  const Picture& frame();
  void shot(const std::filesystem::path& file);

  const WordList& words;
  Headless outside;
  SqliteStorage storage;

 private:
  CairoFonts fonts;
  CurlNetwork curl;
  LocalService network;
  std::optional<Picture> picture;
  Point finger;

  void touch(PointerEvent::Kind kind, Point at);
  void finishRequests();

 public:
  App app;
};

}  // namespace verbolina
