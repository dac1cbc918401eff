#pragma once

#include "platform/platform.h"
#include "stage/clip.h"
#include "stage/touches.h"

namespace verbolina {

// The root of the display tree: runs its clock, hands it the input and draws it.
class Stage {
 public:
  explicit Stage(Fonts& fonts) : fonts(fonts) {}

  Clip& root() { return rootClip; }
  const Clip& root() const { return rootClip; }

  void advance(double elapsedMs);
  std::optional<double> idleFor() const;

  bool needsDrawing() const { return rootClip.dirty; }
  Color backdrop() const;
  void draw(Canvas& canvas);

  void pointer(PointerEvent event);
  bool handCursor() const { return touches.overButton(); }
  double untilHeard(Point spot) const { return touches.untilHeard(spot, clockMs); }
  void wheel(Point at, double distance);
  void type(std::string_view text);
  void key(Key key);

  // Runs what the player's own input does. What changes then, the player has asked for; what changes at any
  // other event (a clock, a reply) appears by itself. A key shows that the player has seen the screen.
  void byPlayer(const std::function<void()>& input, bool key = false);
  // Destroys the clips that were removed, and lets go of a touch whose screen has gone; called when an event
  // has ended.
  void sweep();

  // The visible clips that cover the stage, with their colours, in drawing order: what the drawing hides and
  // what a touch can reach. Kept until the tree changes.
  const std::vector<std::pair<Clip*, Color>>& covers() const;

 private:
  struct Scheduled {
    Clip* clip;
    std::shared_ptr<Task> task;

    bool live() const { return task->runs != 0 && !clip->removed(); }
  };
  struct Frame;

  static void sweep(Clip& clip);
  static void collectTasks(const Clip& clip, std::vector<Scheduled>& tasks);
  static void collectVisible(const Clip& clip, std::vector<Clip*>& clips);
  static void collectCovers(const Clip& clip, std::vector<std::pair<Clip*, Color>>& covers);
  static void run(const std::vector<Scheduled>& tasks, double elapsedMs);

  // Every frame asks several times, and walking a crowded tree is slow on a phone; so the list is kept until
  // the tree changes or a task is made. Tasks that have ended since are in it, and are skipped.
  const std::vector<Scheduled>& tasks() const;
  std::vector<Clip*> visibleClips() const;
  void offerFromTop(const std::function<bool(Clip&)>& takes);
  void draw(Clip& clip, Frame& frame, const Transform& parent, double parentAlpha, Rect window);

  Fonts& fonts;
  Clip rootClip;
  double clockMs = 0;  // all the time that the app has been told of, for telling a double tap
  bool playerActs = false;
  Touches touches{rootClip, *this};
  mutable std::vector<Scheduled> scheduled;
  mutable std::pair<std::uint64_t, std::uint64_t> scheduledAt;  // the tree's changes and tasks made then
  std::pair<std::uint64_t, std::uint64_t> sweptAt;
  mutable std::vector<std::pair<Clip*, Color>> coverList;
  mutable std::uint64_t coversAt = 0;
};

}  // namespace verbolina
