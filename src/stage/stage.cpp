/*
 * Drives the clip tree: advance feeds it time, byPlayer wraps its input and draw paints it. The
 * lists of tasks and covers are kept with the change counters they were gathered at, and are
 * gathered again once those counters have moved. Handlers may remove clips in the middle of a
 * walk, so removed clips wait in a discard list until sweep clears it.
 */
#include "stage/stage.h"

#include <algorithm>

namespace verbolina {
namespace {

// Time that a stalled loop has missed beyond this is dropped, so that timers never fire in a burst.
constexpr double maxLatenessMs = 100;
// A wait this close to zero counts as over, since subtracting slice after slice leaves rounding
// errors.
constexpr double sameMomentMs = 1e-6;

}  // namespace

struct Stage::Frame {
  Canvas& canvas;
  const Clip* hiddenBelow;  // the topmost opaque cover, until the drawing reaches it
};

void Stage::advance(double elapsedMs) {
  clockMs += elapsedMs;
  // If the next task was due in 25 ms and the loop comes back after 1000, tasks get 125 ms and the
  // rest is dropped, though clockMs counts it all. With nothing waiting, nothing is dropped.
  double left = std::min(elapsedMs, idleFor().value_or(elapsedMs) + maxLatenessMs);
  do {
    // A copy, since the actions run below may change the tree and so have the kept list gathered
    // anew.
    const std::vector<Scheduled> waiting = tasks();
    // Time moves on to the next task due: 60 ms with single timers at 25 and 40 is run as slices
    // of 25, 15 and 20.
    double slice = left;
    for (const Scheduled& each : waiting)
      if (each.task->runs != 0) slice = std::min(slice, std::max(each.task->leftMs, 0.0));
    left -= slice;
    run(waiting, slice);
    sweep();
  } while (left > 0);
}

void Stage::run(const std::vector<Scheduled>& tasks, double elapsedMs) {
  // Every task is moved on before any action runs. Otherwise an action that restarts another
  // timer's wait could have this slice taken off the new wait as well.
  for (const Scheduled& each : tasks) {
    Task& task = *each.task;
    task.leftMs -= elapsedMs;
    // With 10 of 40 ms left the share is 0.75. The last call gets exactly 1, whatever rounding has
    // left over.
    if (task.progress && each.live())
      task.progress(task, task.leftMs > sameMomentMs ? 1 - task.leftMs / task.intervalMs : 1);
  }
  for (const Scheduled& each : tasks) {
    Task& task = *each.task;
    // Asked again here, as an action earlier in this loop may have stopped the task or removed its
    // clip.
    if (task.leftMs > sameMomentMs || !each.live()) continue;
    // Set before the action, so that an interval chosen inside it holds. At least 1 ms, or a
    // repeating timer with an interval of 0 would keep advance in its loop forever.
    task.leftMs = std::max(task.intervalMs, 1.0);
    if (task.runs != Task::forever) --task.runs;
    if (task.due) task.due();
  }
}

std::optional<double> Stage::idleFor() const {
  std::optional<double> idle;
  for (const Scheduled& each : tasks()) {
    if (each.task->runs == 0) continue;
    const double wait = each.task->progress ? 0 : each.task->leftMs;
    idle = std::min(idle.value_or(wait), wait);
  }
  return idle;
}

const std::vector<Stage::Scheduled>& Stage::tasks() const {
  const std::pair now{Clip::changes, Clip::tasksMade};
  if (scheduledAt != now) {
    scheduled.clear();
    collectTasks(rootClip, scheduled);
    scheduledAt = now;
  }
  return scheduled;
}

void Stage::collectTasks(const Clip& clip, std::vector<Scheduled>& tasks) {
  for (const auto& child : clip.owned) {
    if (child->paused) continue;
    for (const auto& task : child->tasks)
      if (task->runs != 0) tasks.push_back({child.get(), task});
    collectTasks(*child, tasks);
  }
}

void Stage::sweep(Clip& clip) {
  clip.discarded.clear();
  std::erase_if(clip.tasks, [](const auto& task) { return task->runs == 0; });
  for (const auto& child : clip.owned) sweep(*child);
}

std::vector<Clip*> Stage::visibleClips() const {
  std::vector<Clip*> clips;
  collectVisible(rootClip, clips);
  return clips;
}

void Stage::collectVisible(const Clip& clip, std::vector<Clip*>& clips) {
  for (const auto& child : clip.owned) {
    if (child->absent()) continue;
    clips.push_back(child.get());
    collectVisible(*child, clips);
  }
}

void Stage::collectCovers(const Clip& clip, std::vector<std::pair<Clip*, Color>>& covers) {
  for (const auto& child : clip.owned) {
    if (child->absent()) continue;
    if (const auto cover = child->coversStage()) covers.emplace_back(child.get(), *cover);
    collectCovers(*child, covers);
  }
}

const std::vector<std::pair<Clip*, Color>>& Stage::covers() const {
  if (coversAt != Clip::changes) {
    coverList.clear();
    collectCovers(rootClip, coverList);
    coversAt = Clip::changes;
  }
  return coverList;
}

Color Stage::backdrop() const {
  Color margins;
  for (const auto& [clip, cover] : covers()) margins = margins.mixed(cover, cover.alpha);
  return margins;
}

void Stage::draw(Canvas& canvas) {
  sweep();
  Frame frame{canvas, nullptr};
  for (const auto& [clip, cover] : covers())
    if (cover.alpha >= 1) frame.hiddenBelow = clip;
  draw(rootClip, frame, {}, 1, stageArea);
  rootClip.dirty = false;
}

void Stage::draw(Clip& clip, Frame& frame, const Transform& parent, double parentAlpha, Rect window) {
  if (&clip == frame.hiddenBelow) frame.hiddenBelow = nullptr;
  if (clip.absent()) return;
  if (const auto cover = clip.coversStage()) {
    frame.canvas.setTransform({});
    if (!frame.hiddenBelow) frame.canvas.fillRect(stageArea, 0, *cover);
  }

  const Transform transform = parent * clip.toParent();
  const double alpha = std::min(parentAlpha * clip.opacity, 1.0);
  const bool unseen = alpha <= 0 || transform.collapsed() ||
                      (!clip.frame.empty() && !transform.apply(clip.area()).overlaps(window));
  // While an opaque cover is still ahead, the walk goes on even through unseen clips: the cover
  // may lie inside one, and if it were never reached, nothing after it would be painted.
  if (unseen && !frame.hiddenBelow) return;

  frame.canvas.setTransform(transform);
  if (!frame.hiddenBelow) clip.paint({frame.canvas, fonts, alpha});
  if (clip.maskRadius) {
    frame.canvas.pushMask(clip.area(), *clip.maskRadius);
    window = transform.apply(clip.area());
  }
  for (const auto& child : clip.owned) draw(*child, frame, transform, alpha, window);
  if (clip.maskRadius) frame.canvas.popMask();
}

void Stage::pointer(PointerEvent event) {
  byPlayer([&] { touches.handle(event, clockMs); });
}

void Stage::byPlayer(const std::function<void()>& input, bool key) {
  const bool outer = playerActs;
  playerActs = true;
  if (key) touches.keyPressed();
  input();
  // Comes before the flag is put back, so that touches.settle still takes a new screen for the
  // player's doing.
  sweep();
  playerActs = outer;
}

void Stage::sweep() {
  // Only a change removes a clip. Tasks that ended meanwhile are skipped until the next walk drops them.
  const std::pair now{Clip::changes, Clip::tasksMade};
  if (std::exchange(sweptAt, now) != now) sweep(rootClip);
  touches.settle(clockMs, playerActs);
}

void Stage::wheel(Point at, double distance) {
  byPlayer([&] {
    offerFromTop([&](Clip& clip) { return clip.stageBox().contains(at) && clip.scrolled(distance); });
  });
}

void Stage::type(std::string_view text) {
  byPlayer([&] { offerFromTop([&](Clip& clip) { return clip.typed(text); }); }, /*key=*/true);
}

void Stage::key(Key key) {
  byPlayer([&] { offerFromTop([key](Clip& clip) { return clip.keyed(key); }); }, /*key=*/true);
}

void Stage::offerFromTop(const std::function<bool(Clip&)>& takes) {
  const std::vector<Clip*> clips = visibleClips();
  // A cover ends the search without being offered the input itself. Its children come later in
  // drawing order, so they have been asked by then.
  for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip)
    if ((*clip)->coversStage() || takes(**clip)) break;
  sweep();
}

}  // namespace verbolina
