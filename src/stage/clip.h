#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/platform.h"
#include "stage/motion.h"
#include "stage/painter.h"

namespace verbolina {

// Made from a function of nothing, or of the touch's place in the clip's own coordinates.
struct TouchHandler : std::function<void(Point)> {
  TouchHandler() = default;

  template <class F>
  requires std::is_invocable_v<F&> TouchHandler(F action) : function([action](Point) { action(); }) {}

  template <class F>
  requires std::is_invocable_v<F&, Point> TouchHandler(F action) : function(std::move(action)) {}
};

// A node of the display tree. It owns its children, timers and tweens.
//
// Its position is its top left corner, where its children's coordinates begin; it scales and turns around its
// centre, or around a pivot of its own. A clip without a size is a plain container, as large as its visible
// children.
class Clip {
 public:
  explicit Clip(Rect box = {}) : frame(box) {}
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  virtual ~Clip() = default;

  // The tree. `add` makes a child, on top of the others, from its constructor's arguments.

  template <class T = Clip, class... Args>
  T& add(std::string name, Args&&... args) {
    return static_cast<T&>(adopt(std::move(name), std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T = Clip, class... Args>
  T& add(std::string name, Rect box, Args&&... args) {
    return static_cast<T&>(adopt(std::move(name), std::make_unique<T>(box, std::forward<Args>(args)...)));
  }
  template <class T>
  T& add(std::string name, Rect box, typename T::Look look) {
    return static_cast<T&>(adopt(std::move(name), std::make_unique<T>(box, std::move(look))));
  }
  Clip& adopt(std::string name, std::unique_ptr<Clip> child);

  // The clip leaves the screen and hears nothing more at once, but lives until the event ends, so a handler
  // may remove the clip that it runs on.
  void remove();
  void removeChildren();
  // Does nothing when there is none of this name.
  void removeChild(std::string_view name);
  bool removed() const { return gone || (owner && owner->removed()); }
  // To the top of its siblings.
  void raise();

  const std::string& name() const { return instanceName; }
  const std::vector<std::unique_ptr<Clip>>& children() const { return owned; }
  // Null when there is none of this name.
  Clip* child(std::string_view name) const;

  // Place and look.

  Point position() const { return frame.origin(); }
  Point centre() const { return frame.centre(); }
  double width() const { return frame.width; }
  double height() const { return frame.height; }
  // In the parent's coordinates, before scale and rotation.
  Rect box() const { return frame; }
  // In the clip's own coordinates.
  Rect area() const;
  Transform toParent() const;
  Transform toStage() const;
  Rect stageBox() const { return coversStage() ? stageArea : toStage().apply(area()); }
  bool overlaps(const Clip& other) const { return stageBox().overlaps(other.stageBox()); }

  double scale() const { return zoom; }
  double rotation() const { return degrees; }
  double alpha() const { return opacity; }
  bool visible() const { return shown; }
  // A number from 1 whose meaning is the clip's own.
  int state() const { return stateNumber; }

  Clip& setBox(Rect box) { return change(frame, box); }
  Clip& moveTo(Point at) { return setBox({at.x, at.y, frame.width, frame.height}); }
  Clip& centreOn(Point at) { return setBox(Rect::around(at, frame.width, frame.height)); }
  Clip& setScale(double factor) { return change(zoom, factor); }
  Clip& setRotation(double angle) { return change(degrees, angle); }
  // The point, in the clip's own coordinates, about which it scales and turns; nothing for its centre.
  Clip& setPivot(std::optional<Point> point) { return change(pivot, point); }
  Clip& setAlpha(double value) { return change(opacity, value); }
  Clip& setVisible(bool value) { return change(shown, value); }
  // Runs `showState`, also when the number stays the same.
  Clip& setState(int number);
  // Children show, and take touches, only inside the clip's area.
  Clip& mask(double radius = 0) { return change(maskRadius, std::optional(radius)); }

  bool masked() const { return maskRadius.has_value(); }

  // Touches. They go to the topmost clip that has a handler; all other clips let them through.
  // A new handler replaces the old one, and `{}` removes it.

  Clip& onDown(TouchHandler handler) { return bind(Touch::down, std::move(handler)); }
  // A lift over this clip, unless another clip's `onDown` has taken the touch.
  Clip& onUp(TouchHandler handler) { return bind(Touch::up, std::move(handler)); }
  // Down and up, both on this clip.
  Clip& onTap(TouchHandler handler) { return bind(Touch::tap, std::move(handler)); }
  Clip& onOver(TouchHandler handler) { return bind(Touch::over, std::move(handler)); }
  Clip& onOut(TouchHandler handler) { return bind(Touch::out, std::move(handler)); }
  // Every move, and then the end, of a touch that began on this clip, wherever they happen.
  Clip& onDrag(TouchHandler handler) { return bind(Touch::drag, std::move(handler)); }
  // The lift that ends a touch which began on this clip.
  Clip& onRelease(TouchHandler handler) { return bind(Touch::release, std::move(handler)); }
  // The end of a touch that began on this clip and was taken away from it: by the system, or because a dialog
  // or another screen came over it. The touch must take, submit and score nothing.
  Clip& onCancel(TouchHandler handler) { return bind(Touch::cancel, std::move(handler)); }
  // While false, touches pass through the clip and all its children.
  Clip& setTouchable(bool value) { return change(touchable, value); }
  bool hasTouchHandler() const;
  // Bounds, in the clip's own coordinates, every spot where it or what it holds could take a touch, so that a
  // touch passes by what lies elsewhere without looking into it. Kept until something in it changes.
  Rect touchReach() const;

  // Time.

  Timer after(double ms, Action action) { return every(ms, std::move(action), 1); }
  Timer every(double ms, Action action, int times = Task::forever);
  // Calls `frame` with the share of the time that has passed, from 0 at once to 1, on every display frame.
  Timer animate(double ms, std::function<void(double share)> frame, Action done = {});
  // Takes its properties over from tweens under way; one that is left with none ends without its `done`.
  void tween(Pose target, double ms, Ease ease = Ease::linear, Action done = {});
  void glideTo(Point at, double ms, Ease ease = Ease::linear, Action done = {}) {
    tween({.x = at.x, .y = at.y}, ms, ease, std::move(done));
  }
  // Stops this clip's tweens and animations where they are.
  void stopTweens();
  // The same for the clip and everything in it.
  void stopAllTweens();
  // Stops this clip's timers too.
  void stopTasks();
  // While paused, the timers and tweens of the clip and of all that it holds stand still.
  Clip& setPaused(bool value) { return change(paused, value); }

  // The text that a reader sees, if the clip is a text field.
  virtual const std::string* shownText() const { return nullptr; }

 protected:
  // Draws the clip itself, beneath its children. Call `changed` whenever this would come out differently.
  virtual void paint(const Painter&) {}
  virtual void showState() {}
  virtual void showPressed(bool) {}
  // These three answer whether the clip has used the input; if not, the clips beneath are asked.
  virtual bool scrolled(double /*distance*/) { return false; }
  virtual bool typed(std::string_view) { return false; }
  virtual bool keyed(Key) { return false; }
  // The colour of a clip that fills the stage and its margins, and stops all input.
  virtual std::optional<Color> coversStage() const { return std::nullopt; }

  void changed();
  // Tells the stage that another screen shows, so that a touch begun on the one before is let go.
  void enteredScreen();

  template <class T>
  Clip& change(T& property, const T& value) {
    if (!(property == value)) {
      property = value;
      changed();
    }
    return *this;
  }

 private:
  friend class Stage;
  friend class Touches;
  template <class T>
  friend class Ref;

  enum class Touch { down, up, tap, over, out, drag, release, cancel, count };

  Clip& bind(Touch touch, TouchHandler handler);
  const TouchHandler& handler(Touch touch) const { return handlers[static_cast<int>(touch)]; }
  std::vector<std::unique_ptr<Clip>>::iterator placeInParent() const;
  // Hidden, or a panel that was moved off the stage with all that it holds.
  bool absent() const {
    return !shown || (!owned.empty() && !frame.empty() && !stageBox().overlaps(stageArea));
  }
  Pose pose() const { return {frame.x, frame.y, zoom, degrees, opacity}; }
  void setPose(const Pose& pose);

  std::string instanceName;
  Clip* owner = nullptr;
  std::vector<std::unique_ptr<Clip>> owned;
  std::vector<std::unique_ptr<Clip>> discarded;  // removed during this event
  std::shared_ptr<void> lifetime;                // watched by every Ref
  bool gone = false;
  bool dirty = true;       // of the root: something in the tree has changed since the last frame
  int screensEntered = 0;  // of the root

  Rect frame;
  double zoom = 1, degrees = 0, opacity = 1;
  bool shown = true, touchable = true, paused = false;
  int stateNumber = 1;
  std::optional<double> maskRadius;
  std::optional<Point> pivot;

  std::array<TouchHandler, static_cast<int>(Touch::count)> handlers;
  std::vector<std::shared_ptr<Task>> tasks;

  mutable Rect reach;
  mutable bool reachKnown = false;  // cleared by any change of the clip, of a handler or of what it holds

  // A walk of the tree asks every clip where it lies on the stage, and each would ask all its owners again.
  // So the answer is kept until anything changes anywhere.
  static inline std::uint64_t changes = 1;
  // Every timer or tween made, anywhere, so that the stage knows when its list of them is out of date.
  static inline std::uint64_t tasksMade = 0;
  mutable std::uint64_t stageTransformAt = 0;
  mutable Transform stageTransform;
};

// A pointer to a clip that becomes null when the clip is removed.
template <class T = Clip>
class Ref {
 public:
  Ref() = default;
  Ref(T& clip) : clip(&clip) {
    std::shared_ptr<void>& watched = static_cast<Clip&>(clip).lifetime;
    if (!watched) watched = std::make_shared<char>();
    lifetime = watched;
  }

  T* get() const { return lifetime.expired() || clip->removed() ? nullptr : clip; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* clip = nullptr;
  std::weak_ptr<void> lifetime;
};

// "btn" and 3 give "btn3".
inline std::string numbered(std::string_view name, int number) {
  return std::string(name) + std::to_string(number);
}

}  // namespace verbolina
