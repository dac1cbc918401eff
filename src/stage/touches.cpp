#include "stage/touches.h"

#include <algorithm>
#include <utility>

namespace verbolina {
namespace {

// A second tap sooner than this after the one that changed the screen, and this near it, was meant for the
// old screen.
constexpr double doubleTapMs = 300;
constexpr double doubleTapReach = 48;

}  // namespace

void Touches::handle(PointerEvent event, double nowMs) {
  using Kind = PointerEvent::Kind;
  if (event.kind == Kind::leave) return cancel();
  if (event.kind == Kind::down) {
    if (down) cancel();
    ignoring = secondHalfOfDoubleTap(event.at, nowMs);
  }
  if (event.kind == Kind::up && changedAt) changed(*std::exchange(changedAt, {}), nowMs);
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
  if (event.kind == Kind::up && down) {
    const Scene before = scene();
    lift();
    if (scene() != before) changed(at, nowMs);
  }
  if (event.kind == Kind::up && event.finger) leave();
}

bool Touches::secondHalfOfDoubleTap(Point spot, double nowMs) const { return untilHeard(spot, nowMs) > 0; }

void Touches::changed(Point spot, double nowMs) { lastChange = Change{spot, nowMs, scene(), pressedControl}; }

// Once something else has changed the screen again, a tap is meant for what it shows. A control that stands
// in the same place on the new screen, such as the carousel's next page, may be pressed again at once.
double Touches::untilHeard(Point spot, double nowMs) const {
  if (!lastChange || distance(spot, lastChange->at) >= doubleTapReach) return 0;
  if (lastChange->scene != scene()) return 0;
  if (const Clip* hit = hitTest(root, spot); hit && pathOf(hit) == lastChange->control) return 0;
  return std::max(lastChange->ms + doubleTapMs - nowMs, 0.0);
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

void Touches::settle() {
  if (!down || scene() == sceneAtDown) return;
  changedAt = at;
  cancel();
}

Touches::Scene Touches::scene() const {
  Clip* cover = nullptr;
  findCover(root, cover);
  return {cover ? Ref<>(*cover) : Ref<>(), root.screensEntered};
}

void Touches::findCover(Clip& clip, Clip*& cover) {
  for (const auto& child : clip.owned) {
    if (child->absent()) continue;
    if (child->coversStage()) cover = child.get();
    findCover(*child, cover);
  }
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
  pressedControl = pathOf(hovered.get());
  pressed = hovered;
  taken = pressed && pressed->handler(Clip::Touch::down);
  if (pressed) pressed->showPressed(true);
  send(pressed, Clip::Touch::down);
}

void Touches::lift() {
  const bool sameClip = pressed && pressed.get() == hovered.get();
  end(Clip::Touch::release);
  // Otherwise the finger that opens a dialog would go on to press the button that appears beneath it.
  if (sameClip || !taken) send(hovered, Clip::Touch::up);
  if (sameClip) send(hovered, Clip::Touch::tap);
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
