#include "stage/touches.h"

#include <algorithm>
#include <utility>

#include "stage/stage.h"

namespace verbolina {
namespace {

// A second tap sooner than this after the one that changed what stands under the finger, and this near it,
// was meant for what stood there before. Half a second is as slow as a double click commonly is.
constexpr double doubleTapMs = 500;
constexpr double doubleTapReach = 48;
// A control that the player watched come into the spot, sliding there or showing inside the control tapped,
// is seen sooner than a new screen or panel is read.
constexpr double cameInSightMs = 400;
// A screen that appears by itself takes no tap this soon: taps still aimed at the board fall on nothing.
constexpr double firstMomentMs = 500;
// However the finger goes on tapping, by then the player has had time to see the screen.
constexpr double longestQuietMs = 1000;
// A clip's reach is found by other sums than a touch's place in it, which may differ in the last digits.
constexpr double reachSlack = 0.5;

}  // namespace

void Touches::handle(PointerEvent event, double nowMs) {
  using Kind = PointerEvent::Kind;
  if (event.kind == Kind::leave) return cancel();
  Clip* hit = nullptr;
  if (event.kind == Kind::down) {
    if (down) cancel();
    hit = hitAt(event.at);
    ignoring = untilHeard(event.at, nowMs, hit) > 0;
    // A finger that goes on tapping at what is gone is still aimed at it, though not for long.
    if (ignoring && nowMs < quietUntilMs)
      quietUntilMs = std::max(quietUntilMs, std::min(nowMs + firstMomentMs, appearedMs + longestQuietMs));
  }
  if (event.kind == Kind::up && changedAt)
    changed(*std::exchange(changedAt, {}), nowMs, std::move(controlsAtDown), {});
  if (ignoring) {
    if (event.kind == Kind::up) ignoring = false;
    return;
  }
  // A finger has no hover.
  if (event.finger && !down && event.kind != Kind::down) return;

  at = event.at;
  hover(event.kind == Kind::down ? hit : hitAt(at));
  if (event.kind == Kind::down) press();
  if (event.kind == Kind::move) send(pressed, Clip::Touch::drag);
  if (event.kind == Kind::up && down) lift(nowMs);
  if (event.kind == Kind::up && event.finger) leave();
}

void Touches::changed(Point spot, double nowMs, Controls before, const Ref<>& tapped) {
  const Scene after = scene();
  const bool coveredOver =
      after.cover.get() != sceneAtDown.cover.get() && stillShows(sceneAtDown.cover.get());
  lastChange = Change{spot, nowMs, after, std::move(before), tapped, after == sceneAtDown, coveredOver};
}

double Touches::untilHeard(Point spot, double nowMs, const Clip* under) const {
  double wait = std::max(quietUntilMs - nowMs, 0.0);
  // Once something else has changed the screen again, a tap is meant for what it shows.
  if (lastChange && distance(spot, lastChange->at) < doubleTapReach && lastChange->scene == scene())
    wait = std::max(wait, lastChange->ms + heardAfter(*lastChange, spot, under) - nowMs);
  return wait;
}

// How long after a tap that changed the screen a tap at this spot is meant for what stands there now.
double Touches::heardAfter(const Change& change, Point spot, const Clip* under) const {
  // Not a control that has just opened a cover over its own screen: it would close it at once.
  if (change.coveredOver) return doubleTapMs;
  const Control* before = pressedAt(change.before, spot);
  if (!before || !under) return before || under ? doubleTapMs : 0;
  // A control that stands where it stood, such as the carousel's next page, may be pressed again at once.
  if (before->path == pathOf(under)) return 0;
  return change.sameScene && cameInSight(change, *under, spot) ? cameInSightMs : doubleTapMs;
}

// A control that was on the screen near the spot before the tap and slid into it, or that the tap showed
// inside the control that it pressed: the player's eyes were on it. One that lay beneath what stood there
// has not been seen.
bool Touches::cameInSight(const Change& change, const Clip& control, Point spot) {
  if (control.coversStage()) return false;
  const auto slid = [&control, spot](const Control& each) {
    return each.clip.get() == &control && !each.box.contains(spot);
  };
  if (std::any_of(change.before.begin(), change.before.end(), slid)) return true;
  for (const Clip* owner = control.owner; owner; owner = owner->owner)
    if (owner == change.pressed.get()) return true;
  return false;
}

const Touches::Control* Touches::pressedAt(const Controls& controls, Point spot) {
  const auto found = std::find_if(controls.begin(), controls.end(),
                                  [spot](const Control& control) { return control.box.contains(spot); });
  return found == controls.end() ? nullptr : &*found;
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
    if (appeared && !byPlayer) {
      appearedMs = nowMs;
      quietUntilMs = std::max(quietUntilMs, nowMs + firstMomentMs);
    }
    seen = current;
    coversSeen.clear();
    for (const auto& [cover, colour] : stage.covers()) coversSeen.emplace_back(*cover);
  }
  if (!down || current == sceneAtDown) return;
  changedAt = at;
  cancel();
}

Touches::Scene Touches::scene() const {
  const auto& all = stage.covers();
  return {all.empty() ? Ref<>() : Ref<>(*all.back().first), root.screensEntered};
}

bool Touches::stillShows(const Clip* cover) const {
  const auto& all = stage.covers();
  return cover &&
         std::any_of(all.begin(), all.end(), [cover](const auto& each) { return each.first == cover; });
}

bool Touches::among(const std::vector<Ref<>>& covers, const Clip* clip) {
  return clip && std::any_of(covers.begin(), covers.end(),
                             [clip](const Ref<>& cover) { return cover.get() == clip; });
}

Clip* Touches::hitAt(Point spot) const { return stageArea.contains(spot) ? hitTest(root, spot) : nullptr; }

Clip* Touches::hitTest(Clip& clip, Point inParent) {
  const Transform toParent = clip.toParent();
  if (clip.absent() || !clip.touchable || toParent.collapsed()) return nullptr;
  const Point local = toParent.inverse().apply(inParent);
  if (!clip.touchReach().inset(-reachSlack).contains(local)) return nullptr;
  if (clip.maskRadius && !clip.area().contains(local)) return nullptr;

  for (auto child = clip.owned.rbegin(); child != clip.owned.rend(); ++child)
    if (Clip* hit = hitTest(**child, local)) return hit;
  return clip.coversStage() || (clip.hasTouchHandler() && clip.area().contains(local)) ? &clip : nullptr;
}

// What a tap would press at every spot around this one, so that what a later tap would have pressed can be
// told from what it presses.
Touches::Controls Touches::controlsNear(Point spot) const {
  Controls found;
  gatherNear(root, stageArea, Rect::around(spot, 4 * doubleTapReach, 4 * doubleTapReach), found);
  return found;
}

// From the top down, as a touch looks, to the topmost cover, beneath which nothing can be pressed; answers
// whether it got there. `window` is what the masks above leave of the stage.
bool Touches::gatherNear(Clip& clip, Rect window, Rect near, Controls& found) {
  for (auto child = clip.owned.rbegin(); child != clip.owned.rend(); ++child) {
    Clip& each = **child;
    if (each.absent() || !each.touchable || each.toParent().collapsed() ||
        !each.toStage().apply(each.touchReach()).inset(-reachSlack).overlaps(near))
      continue;
    const Rect inside = each.maskRadius ? intersect(each.stageBox(), window) : window;
    if (inside.overlaps(near) && gatherNear(each, inside, near, found)) return true;
    const bool cover = each.coversStage().has_value();
    if (cover || each.hasTouchHandler()) {
      const Rect box = intersect(each.stageBox(), window);
      if (cover || box.overlaps(near)) found.push_back({each, pathOf(&each), box});
    }
    if (cover) return true;
  }
  return false;
}

void Touches::hover(Clip* hit) {
  if (hit == hovered.get()) return;
  leave();
  if (hit) hovered = *hit;
  send(hovered, Clip::Touch::over);
}

void Touches::press() {
  down = true;
  downAt = at;
  sceneAtDown = scene();
  controlsAtDown = controlsNear(at);
  pressed = hovered;
  onControl = pressed && pressed->hasTouchHandler();
  taken = pressed && pressed->handler(Clip::Touch::down);
  if (pressed) pressed->showPressed(true);
  send(pressed, Clip::Touch::down);
  changesAtDown = Clip::changes;
}

// Every press of a control counts, as what it starts may change the screen only later, such as a panel that
// slides away.
void Touches::lift(double nowMs) {
  // What stood around the spot before the touch acted: before its down, if that acted, or else before its
  // lift. A finger that has slid away looks anew.
  const bool stayed = distance(at, downAt) < doubleTapReach;
  Controls before =
      stayed && (taken || Clip::changes == changesAtDown) ? std::move(controlsAtDown) : controlsNear(at);
  const Ref<> tapped = pressed;
  const bool sameClip = pressed && pressed.get() == hovered.get();
  end(Clip::Touch::release);
  // Otherwise the finger that opens a dialog would go on to press the button that appears beneath it.
  if (sameClip || !taken) send(hovered, Clip::Touch::up);
  if (sameClip) send(hovered, Clip::Touch::tap);
  if (onControl) changed(at, nowMs, std::move(before), tapped);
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
