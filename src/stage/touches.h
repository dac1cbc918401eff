#pragma once

#include "platform/platform.h"
#include "stage/clip.h"

namespace verbolina {

// Follows the one pointer and turns its events into calls of the clips' handlers.
class Touches {
 public:
  explicit Touches(Clip& root) : root(root) {}

  void handle(PointerEvent event);
  // Ends the touch as if the system had cancelled it.
  void cancel();
  bool overButton() const { return hovered && hovered->hasTouchHandler(); }

 private:
  static Clip* hitTest(Clip& clip, Point inParent);

  void hover();
  void press();
  void lift();
  void release();
  void leave();
  void send(const Ref<>& clip, Clip::Touch touch) const;

  Clip& root;
  Point at;
  Ref<> hovered, pressed;
  bool down = false;
  bool taken = false;  // a down handler has acted on this touch
};

}  // namespace verbolina
