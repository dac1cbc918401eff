#include "stage/touches.h"

#include <utility>

namespace verbolina {

void Touches::handle(PointerEvent event) {
  using Kind = PointerEvent::Kind;
  if (event.kind == Kind::leave) return cancel();
  if (event.kind == Kind::down && down) cancel();
  // A finger has no hover.
  if (event.finger && !down && event.kind != Kind::down) return;

  at = event.at;
  hover();
  if (event.kind == Kind::down) press();
  if (event.kind == Kind::move) send(pressed, Clip::Touch::drag);
  if (event.kind == Kind::up && down) lift();
  if (event.kind == Kind::up && event.finger) leave();
}

void Touches::cancel() {
  release();
  leave();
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
  pressed = hovered;
  taken = pressed && pressed->handler(Clip::Touch::down);
  if (pressed) pressed->showPressed(true);
  send(pressed, Clip::Touch::down);
}

void Touches::lift() {
  const bool sameClip = pressed && pressed.get() == hovered.get();
  release();
  // Otherwise the finger that opens a dialog would go on to press the button that appears beneath it.
  if (sameClip || !taken) send(hovered, Clip::Touch::up);
  if (sameClip) send(hovered, Clip::Touch::tap);
}

void Touches::release() {
  down = false;
  if (pressed) pressed->showPressed(false);
  send(std::exchange(pressed, {}), Clip::Touch::release);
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
