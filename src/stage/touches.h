#pragma once

#include <optional>

#include "platform/platform.h"
#include "stage/clip.h"

namespace verbolina {

// Follows the one pointer and turns its events into calls of the clips' handlers.
//
// A touch belongs to the screen on which it began. When a dialog, an overlay or another screen comes over it
// while the finger is down, the touch is cancelled. A tap that comes right after, near the spot where the
// screen changed, is the second half of a double tap, and does nothing.
class Touches {
 public:
  explicit Touches(Clip& root) : root(root) {}

  void handle(PointerEvent event, double nowMs);
  // Ends the touch as if the system had cancelled it.
  void cancel();
  // After every event: cancels a touch whose screen has been covered or replaced.
  void settle();
  bool overButton() const { return hovered && hovered->hasTouchHandler(); }
  // How long a finger must wait before a tap at this spot acts on the screen that it sees.
  double untilHeard(Point spot, double nowMs) const;

 private:
  // What the player sees: the topmost clip that covers the stage (the ground of a screen, or a dialog's), and
  // how many screens have been entered.
  struct Scene {
    Ref<> cover;
    int screens = 0;

    bool operator==(const Scene& other) const {
      return cover.get() == other.cover.get() && screens == other.screens;
    }
  };
  struct Change {
    Point at;
    double ms;
    Scene scene;          // what the change brought
    std::string control;  // the path of the clip that the touch pressed
  };

  static Clip* hitTest(Clip& clip, Point inParent);
  static void findCover(Clip& clip, Clip*& cover);
  static std::string pathOf(const Clip* clip);
  Scene scene() const;
  bool secondHalfOfDoubleTap(Point at, double nowMs) const;
  void changed(Point spot, double nowMs);

  void hover();
  void press();
  void lift();
  void end(Clip::Touch how);
  void leave();
  void send(const Ref<>& clip, Clip::Touch touch) const;

  Clip& root;
  Point at;
  Ref<> hovered, pressed;
  bool down = false;
  bool taken = false;     // a down handler has acted on this touch
  bool ignoring = false;  // this touch is the second half of a double tap
  Scene sceneAtDown;
  std::string pressedControl;      // the path of the clip that the touch pressed
  std::optional<Point> changedAt;  // where the finger was when the touch that is down changed the screen
  std::optional<Change> lastChange;
};

}  // namespace verbolina
