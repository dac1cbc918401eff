#include "stage/touches.h"

#include <algorithm>
#include <utility>

namespace verbolina {
namespace {

// A second tap sooner than this after the one that changed what stands under the finger, and this near it,
// was meant for what stood there before. Half a second is as slow as a double click commonly is.
constexpr double doubleTapMs = 500;
constexpr double doubleTapReach = 48;
// A screen that appears by itself takes no tap this soon: taps still aimed at the board fall on nothing.
constexpr double firstMomentMs = 500;

}  // namespace

void Touches::handle(PointerEvent event, double nowMs) {
  using Kind = PointerEvent::Kind;
  if (event.kind == Kind::leave) return cancel();
  if (event.kind == Kind::down) {
    if (down) cancel();
    ignoring = untilHeard(event.at, nowMs) > 0;
    // A finger that goes on tapping at what is gone is still aimed at it.
    if (ignoring && nowMs < quietUntilMs) quietUntilMs = nowMs + firstMomentMs;
  }
  if (event.kind == Kind::up && changedAt)
    changed(*std::exchange(changedAt, {}), nowMs, sceneAtDown, controlsAtDown);
  if (ignoring) {
    if (event.kind == Kind::up) ignoring = false;
    return;
  }
  // A finger has no hover.
  if (event.finger && !down && event.kind != Kind::down) return;

  at = event.at;
  hover();
  if (event.kind == Kind::down) press();
  if (event.kind == Kind::move) send(pressed, Clip::Touch::drag);
  if (event.kind == Kind::up && down) lift(nowMs);
  if (event.kind == Kind::up && event.finger) leave();
}

void Touches::changed(Point spot, double nowMs, const Scene& sceneBefore, Controls before) {
  const Scene after = scene();
  const bool coveredOver =
      after.cover.get() != sceneBefore.cover.get() && among(covers(), sceneBefore.cover.get());
  lastChange = Change{spot, nowMs, after, std::move(before), coveredOver};
}

double Touches::untilHeard(Point spot, double nowMs) const {
  double wait = std::max(quietUntilMs - nowMs, 0.0);
  // Once something else has changed the screen again, a tap is meant for what it shows.
  if (lastChange && distance(spot, lastChange->at) < doubleTapReach && lastChange->scene == scene() &&
      !sameControl(*lastChange, spot))
    wait = std::max(wait, lastChange->ms + doubleTapMs - nowMs);
  return wait;
}

// A control that stands where it stood, such as the carousel's next page, may be pressed again at once; not
// one that has just opened a cover over its own screen.
bool Touches::sameControl(const Change& change, Point spot) const {
  if (change.coveredOver) return false;
  const Control* before = pressedAt(change.before, spot);
  const Controls nowNear = controlsNear(spot);
  const Control* now = pressedAt(nowNear, spot);
  if (!before || !now) return !before && !now;
  return before->path == now->path;
}

const Touches::Control* Touches::pressedAt(const Controls& controls, Point spot) {
  const auto found = std::find_if(controls.rbegin(), controls.rend(),
                                  [spot](const Control& control) { return control.box.contains(spot); });
  return found == controls.rend() ? nullptr : &*found;
}

bool Touches::samePaths(const Controls& a, const Controls& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Control& x, const Control& y) { return x.path == y.path; });
}

std::string Touches::pathOf(const Clip* clip) {
  std::string path;
  for (; clip; clip = clip->owner) path = clip->instanceName + "." + path;
  return path;
}

void Touches::cancel() {
  end(Clip::Touch::cancel);
  leave();
}

void Touches::settle(double nowMs, bool byPlayer) {
  const Scene current = scene();
  if (current != seen) {
    const bool appeared =
        current.screens != seen.screens || (current.cover && !among(coversSeen, current.cover.get()));
    if (appeared && !byPlayer) quietUntilMs = std::max(quietUntilMs, nowMs + firstMomentMs);
    seen = current;
    coversSeen = covers();
  }
  if (!down || current == sceneAtDown) return;
  changedAt = at;
  cancel();
}

// Asked after every event, so kept until anything in the tree changes.
Touches::Scene Touches::scene() const {
  if (sceneAt != Clip::changes || lastScene.screens != root.screensEntered) {
    const std::vector<Ref<>> all = covers();
    lastScene = {all.empty() ? Ref<>() : all.back(), root.screensEntered};
    sceneAt = Clip::changes;
  }
  return lastScene;
}

std::vector<Ref<>> Touches::covers() const {
  std::vector<Ref<>> all;
  const std::function<void(Clip&)> visit = [&](Clip& clip) {
    for (const auto& child : clip.owned) {
      if (child->absent()) continue;
      if (child->coversStage()) all.emplace_back(*child);
      visit(*child);
    }
  };
  visit(root);
  return all;
}

bool Touches::among(const std::vector<Ref<>>& covers, const Clip* clip) {
  return clip && std::any_of(covers.begin(), covers.end(),
                             [clip](const Ref<>& cover) { return cover.get() == clip; });
}

Clip* Touches::hitTest(Clip& clip, Point inParent) {
  const Transform toParent = clip.toParent();
  if (clip.absent() || !clip.touchable || toParent.collapsed()) return nullptr;
  const Point local = toParent.inverse().apply(inParent);
  if (clip.maskRadius && !clip.area().contains(local)) return nullptr;

  for (auto child = clip.owned.rbegin(); child != clip.owned.rend(); ++child)
    if (Clip* hit = hitTest(**child, local)) return hit;
  return clip.coversStage() || (clip.hasTouchHandler() && clip.area().contains(local)) ? &clip : nullptr;
}

// What a tap would press at every spot around this one, so that what a later tap would have pressed
// can be told from what it presses.
Touches::Controls Touches::controlsNear(Point spot) const {
  std::vector<std::pair<Clip*, Rect>> found;
  const Rect near = Rect::around(spot, 4 * doubleTapReach, 4 * doubleTapReach);
  const std::function<void(Clip&, Rect)> visit = [&](Clip& clip, Rect window) {
    for (const auto& child : clip.owned) {
      if (child->absent() || !child->touchable || child->toParent().collapsed()) continue;
      const Rect box = intersect(child->stageBox(), window);
      if (child->coversStage() || (child->hasTouchHandler() && box.overlaps(near)))
        found.emplace_back(child.get(), box);
      visit(*child, child->maskRadius ? box : window);
    }
  };
  visit(root, stageArea);

  // What lies beneath the topmost cover can never be pressed.
  const auto cover = std::find_if(found.rbegin(), found.rend(),
                                  [](const auto& each) { return each.first->coversStage().has_value(); });
  Controls controls;
  for (auto each = cover == found.rend() ? found.begin() : std::prev(cover.base()); each != found.end();
       ++each)
    controls.push_back({pathOf(each->first), each->second});
  return controls;
}

void Touches::hover() {
  Clip* const hit = stageArea.contains(at) ? hitTest(root, at) : nullptr;
  if (hit == hovered.get()) return;
  leave();
  if (hit) hovered = *hit;
  send(hovered, Clip::Touch::over);
}

void Touches::press() {
  down = true;
  sceneAtDown = scene();
  controlsAtDown = controlsNear(at);
  pressed = hovered;
  taken = pressed && pressed->handler(Clip::Touch::down);
  if (pressed) pressed->showPressed(true);
  send(pressed, Clip::Touch::down);
  changedByDown = !samePaths(controlsNear(at), controlsAtDown);
}

// Every press of a control counts, as what it starts may change the screen only later, such as a panel that
// slides away.
void Touches::lift(double nowMs) {
  const bool onControl = pressed && pressed->hasTouchHandler();
  Controls before = changedByDown ? controlsAtDown : controlsNear(at);
  const bool sameClip = pressed && pressed.get() == hovered.get();
  end(Clip::Touch::release);
  // Otherwise the finger that opens a dialog would go on to press the button that appears beneath it.
  if (sameClip || !taken) send(hovered, Clip::Touch::up);
  if (sameClip) send(hovered, Clip::Touch::tap);
  if (onControl || changedByDown) changed(at, nowMs, sceneAtDown, std::move(before));
}

void Touches::end(Clip::Touch how) {
  down = false;
  if (pressed) pressed->showPressed(false);
  send(std::exchange(pressed, {}), how);
}

void Touches::leave() { send(std::exchange(hovered, {}), Clip::Touch::out); }

void Touches::send(const Ref<>& clip, Clip::Touch touch) const {
  if (!clip) return;
  // A copy, since a handler may replace itself.
  const TouchHandler handler = clip->handler(touch);
  const Transform toStage = clip->toStage();
  if (handler) handler(toStage.collapsed() ? Point{} : toStage.inverse().apply(at));
}

}  // namespace verbolina
