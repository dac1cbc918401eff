/*
 * Keeps a tree of clips, works out where each lies and sets up its timers and tweens. A change to
 * a clip goes through changed, which marks the root for redrawing and outdates the kept stage
 * transforms and the touch bounds of the clip and its owners. Removed clips move to their owner's
 * discarded list instead of being destroyed on the spot. Timers, animations and tweens are all
 * Tasks in one list; those with a progress function are animations or tweens, and setting runs to
 * 0 ends any of them.
 */
#include "stage/clip.h"

#include <algorithm>
#include <numbers>

namespace verbolina {
namespace {

constexpr std::optional<double> Pose::*properties[] = {&Pose::x, &Pose::y, &Pose::scale, &Pose::rotation,
                                                       &Pose::alpha};

// A tween of x and alpha that meets a new one for x goes on with alpha alone; one of x alone ends.
// Plain timers and animations have no target, so they lose nothing and must not be stopped, which
// is why lost is checked as well as kept.
void takeOver(Task& earlier, const Pose& target) {
  bool lost = false, kept = false;
  for (const auto property : properties) {
    if (earlier.target.*property && target.*property) {
      (earlier.target.*property).reset();
      lost = true;
    }
    kept |= (earlier.target.*property).has_value();
  }
  if (lost && !kept) earlier.runs = 0;
}

// Only properties set in the target are blended, but from must hold a value for each of those.
// From x 10 to x 30, a share of 0.25 gives 15.
Pose between(const Pose& from, Pose to, double share) {
  for (const auto property : properties)
    if (to.*property) to.*property = std::lerp(*(from.*property), *(to.*property), share);
  return to;
}

}  // namespace

Clip& Clip::adopt(std::string name, std::unique_ptr<Clip> child) {
  child->instanceName = std::move(name);
  child->owner = this;
  changed();
  return *owned.emplace_back(std::move(child));
}

// Needs an owner, so it is not for the root. For a removed clip it finds the end of the list.
std::vector<std::unique_ptr<Clip>>::iterator Clip::placeInParent() const {
  return std::find_if(owner->owned.begin(), owner->owned.end(),
                      [this](const auto& sibling) { return sibling.get() == this; });
}

void Clip::remove() {
  if (gone) return;
  gone = true;
  const auto place = placeInParent();
  // Ownership moves out before the erase, which would otherwise destroy the clip while its own
  // handler may be running.
  owner->discarded.push_back(std::move(*place));
  owner->owned.erase(place);
  changed();
}

void Clip::removeChildren() {
  if (!owned.empty()) changed();
  for (auto& child : owned) {
    child->gone = true;
    discarded.push_back(std::move(child));
  }
  owned.clear();
}

void Clip::removeChild(std::string_view name) {
  if (Clip* named = child(name)) named->remove();
}

void Clip::raise() {
  // A removed clip is no longer among its siblings, and the rotate below would step past the end
  // of the list.
  if (gone) return;
  const auto place = placeInParent();
  // Later siblings lie on top, so raising b in a, b, c, d gives a, c, d, b.
  std::rotate(place, place + 1, owner->owned.end());
  changed();
}

Clip* Clip::child(std::string_view name) const {
  for (const auto& child : owned)
    if (child->instanceName == name) return child.get();
  return nullptr;
}

Rect Clip::area() const {
  if (!frame.empty()) return {0, 0, frame.width, frame.height};
  Rect all;
  for (const auto& child : owned)
    if (child->shown) all = unite(all, child->toParent().apply(child->area()));
  return all;
}

// Moves the fixed point to the origin, scales and turns, then moves it back to its place in the
// parent. A 100 by 40 box at (10, 20) with zoom 2 keeps its centre at (60, 40), and its corner
// goes to (-40, 0).
Transform Clip::toParent() const {
  if (zoom == 1 && degrees == 0) return {1, 0, 0, 1, frame.x, frame.y};
  const double angle = degrees * std::numbers::pi / 180;
  const double cosine = std::cos(angle) * zoom, sine = std::sin(angle) * zoom;
  const Point fixed = pivot.value_or(Point{frame.width / 2, frame.height / 2});
  return Transform{cosine, sine, -sine, cosine, frame.x + fixed.x, frame.y + fixed.y} *
         Transform{1, 0, 0, 1, -fixed.x, -fixed.y};
}

Transform Clip::toStage() const {
  // The kept transform starts at 0 and the counter at 1, so the first call always computes.
  if (stageTransformAt != changes) {
    stageTransform = owner ? owner->toStage() * toParent() : toParent();
    stageTransformAt = changes;
  }
  return stageTransform;
}

Clip& Clip::setState(int number) {
  change(stateNumber, number);
  showState();
  return *this;
}

void Clip::changed() {
  ++changes;
  Clip* root = this;
  // Clips below this one keep their bounds, which are in their own coordinates and do not depend
  // on their owners.
  for (; root->owner; root = root->owner) root->reachKnown = false;
  root->reachKnown = false;
  root->dirty = true;
}

void Clip::enteredScreen() {
  Clip* root = this;
  while (root->owner) root = root->owner;
  ++root->screensEntered;
}

Clip& Clip::bind(Touch touch, TouchHandler handler) {
  handlers[static_cast<int>(touch)] = std::move(handler);
  // A handler alters where touches land but not what is drawn, so the bounds are cleared without
  // asking for a new frame.
  for (Clip* clip = this; clip; clip = clip->owner) clip->reachKnown = false;
  return *this;
}

Rect Clip::touchReach() const {
  if (reachKnown) return reach;
  // A cover takes a touch wherever it is placed.
  constexpr double everywhere = 1e9;
  Rect all = coversStage()       ? Rect{-everywhere, -everywhere, 2 * everywhere, 2 * everywhere}
             : hasTouchHandler() ? area()
                                 : Rect{};
  // A panel moved off the stage counts, since a move of its owners would not tell it.
  for (const auto& child : owned)
    if (child->shown && child->touchable) all = unite(all, child->toParent().apply(child->touchReach()));
  // Children cannot take touches outside a mask, so their reach is cut to the clip's area.
  if (maskRadius) all = intersect(all, area());
  reach = all;
  reachKnown = true;
  return all;
}

bool Clip::hasTouchHandler() const {
  return std::any_of(handlers.begin(), handlers.end(), [](const auto& handler) { return bool(handler); });
}

Timer Clip::every(double ms, Action action, int times) {
  ++tasksMade;
  return Timer(tasks.emplace_back(std::make_shared<Task>(Task{ms, ms, times, std::move(action)})));
}

Timer Clip::animate(double ms, std::function<void(double)> frame, Action done) {
  // Runs before the task is made, so tasks.back() below is the right task even if this call starts
  // timers of its own.
  frame(0);
  const Timer timer = after(ms, std::move(done));
  tasks.back()->progress = [frame = std::move(frame)](const Task&, double share) { frame(share); };
  return timer;
}

void Clip::tween(Pose target, double ms, Ease ease, Action done) {
  for (const auto& earlier : tasks) takeOver(*earlier, target);
  after(ms, std::move(done));
  tasks.back()->target = target;
  // The start is fixed now, but the target is read from the task on each step, so a property taken
  // over by a later tween is no longer set by this one.
  tasks.back()->progress = [this, from = pose(), ease](const Task& self, double share) {
    setPose(between(from, self.target, eased(ease, share)));
  };
}

void Clip::setPose(const Pose& pose) {
  moveTo({pose.x.value_or(frame.x), pose.y.value_or(frame.y)});
  setScale(pose.scale.value_or(zoom));
  setRotation(pose.rotation.value_or(degrees));
  setAlpha(pose.alpha.value_or(opacity));
}

void Clip::stopTweens() {
  // The task stays in the list, so a loop over tasks that is under way is not upset.
  for (const auto& task : tasks)
    if (task->progress) task->runs = 0;
}

void Clip::stopAllTweens() {
  stopTweens();
  for (const auto& child : owned) child->stopAllTweens();
}

void Clip::stopTasks() {
  for (const auto& task : tasks) task->runs = 0;
}

}  // namespace verbolina
