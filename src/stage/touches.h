#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "stage/clip.h"

namespace verbolina {

class Stage;

// Follows the one pointer and turns its events into calls of the clips' handlers.
//
// A tap acts only on what the player saw. When a dialog, an overlay or another screen comes over a touch
// while the finger is down, the touch is cancelled. A tap that comes right after, near the spot where a tap
// changed what stands under the finger, is the second half of a double tap, and does nothing; a control that
// the player watched come into that spot takes a tap a little sooner. A screen that appears by itself (a
// clock, a reply, the last step of a load) takes no tap in its first moment.
class Touches {
 public:
  // The stage keeps the list of what covers it.
  Touches(Clip& root, const Stage& stage) : root(root), stage(stage) {}

  void handle(PointerEvent event, double nowMs);
  // Ends the touch as if the system had cancelled it.
  void cancel();
  // After every event: notes a change of what is seen, and cancels a touch whose screen has been covered or
  // replaced. `byPlayer` tells whether the player's own input made the event.
  void settle(double nowMs, bool byPlayer);
  // A key is aimed at what the player sees, so a screen that appeared by itself has been seen.
  void keyPressed() { quietUntilMs = 0; }
  bool overButton() const { return hovered && hovered->hasTouchHandler(); }
  // How long a finger must wait before a tap at this spot acts on the screen that it sees.
  double untilHeard(Point spot, double nowMs) const { return untilHeard(spot, nowMs, hitAt(spot)); }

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
  // What a finger could press around a spot, topmost first: the controls above the topmost cover, and that
  // cover.
  struct Control {
    Ref<> clip;
    std::string path;
    Rect box;
  };
  using Controls = std::vector<Control>;
  struct Change {
    Point at;
    double ms;
    Scene scene;       // what the change brought
    Controls before;   // what stood around the spot before the tap
    Ref<> pressed;     // the control that the tap pressed
    bool sameScene;    // the tap brought no new cover and no new screen
    bool coveredOver;  // a cover came over the screen that was there, which still lies beneath
  };

  Clip* hitAt(Point spot) const;
  static Clip* hitTest(Clip& clip, Point inParent);
  static std::string pathOf(const Clip* clip);
  static const Control* pressedAt(const Controls& controls, Point spot);
  static bool cameInSight(const Change& change, const Clip& control, Point spot);
  Scene scene() const;
  bool stillShows(const Clip* cover) const;
  static bool among(const std::vector<Ref<>>& covers, const Clip* clip);
  Controls controlsNear(Point spot) const;
  static bool gatherNear(Clip& clip, Rect window, Rect near, Controls& found);
  double untilHeard(Point spot, double nowMs, const Clip* under) const;
  double heardAfter(const Change& change, Point spot, const Clip* under) const;
  void changed(Point spot, double nowMs, Controls before, const Ref<>& tapped);

  void hover(Clip* hit);
  void press();
  void lift(double nowMs);
  void end(Clip::Touch how);
  void leave();
  void send(const Ref<>& clip, Clip::Touch touch) const;

  Clip& root;
  const Stage& stage;
  Point at;
  Ref<> hovered, pressed;
  bool down = false;
  bool onControl = false;  // this touch pressed a control
  bool taken = false;      // a down handler has acted on this touch
  bool ignoring = false;   // this touch is the second half of a double tap, or comes too soon
  Point downAt;
  Scene sceneAtDown;
  Controls controlsAtDown;          // what stood around the spot before the touch acted
  std::uint64_t changesAtDown = 0;  // the tree's count of changes once the touch's down had acted
  std::optional<Point> changedAt;   // where the finger was when the touch that is down changed the screen
  std::optional<Change> lastChange;
  Scene seen;                     // as of the last event
  std::vector<Ref<>> coversSeen;  // every cover that showed after the last event
  double appearedMs = 0;          // when a screen last appeared by itself
  double quietUntilMs = 0;        // a screen that appeared by itself takes no tap before this
};

}  // namespace verbolina
