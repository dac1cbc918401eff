/*
 * Follows a finger over the board, collects the tiles it crosses in a trail, and submits the trail
 * to the round when the finger lifts. Each change of the trail is judged at once, to colour the
 * board view and fill the scoreboard. The round holds the true state, and the view is brought into
 * line with it after the animations have been started. Nothing reacts until start is called, and
 * play ends through removeListeners followed by finished.
 */
#include "phrase/play_area.h"

#include <algorithm>
#include <utility>

#include "phrase/trail.h"

namespace verbolina::phrase {
namespace {

constexpr Sound LetterSound{"LetterSound", Tune::click};
constexpr Sound EraseSound{"EraseSound", Tune::erase};
constexpr Sound WordSound{"WordSound", Tune::success};
constexpr Sound ComboSound{"ComboSound", Tune::combo};
constexpr Sound WrongSound{"WrongSound", Tune::fail};
constexpr Sound TickSound{"TickSound", Tune::tick};

constexpr double waitingAlpha = 0.16;
// Long enough to see the last word score and its tiles fall.
constexpr double lastLookMs = 500;
constexpr int tickingSeconds = 5;

}  // namespace

// The scoreboard and the view are declared before the shell and round members, so they are built
// first, from the parameters.
PlayArea::PlayArea(Shell& shell, Round& round, const Setup& setup)
    : scoreboard(setup.scoreParent ? *setup.scoreParent : add("mcScore"), round, setup.limitName),
      view(add<BoardView>("board", setup.board, round.board, setup.dress)),
      shell(shell),
      round(round) {
  scoreboard.hint(setup.hint);
  view.setAlpha(waitingAlpha);
}

void PlayArea::start() {
  view.setAlpha(1);
  view.onDown([this](Point at) { press(at); });
  view.onDrag([this](Point at) { drag(at); });
  view.onRelease([this] { lift(); });
  view.onCancel([this] { letGo(); });
  if (round.terms.limit == Limit::seconds) every(1000, [this] { tick(); });
  // Comes last because a round that is already over ends here, and the handlers and clock set
  // above must then be removed again.
  showRound();
}

void PlayArea::removeListeners() {
  stopTasks();
  view.onDown({}).onDrag({}).onRelease({}).onCancel({});
  trail.clear();
  marked.reset();
  showTrail();
}

void PlayArea::press(Point at) {
  finger = at;
  tilesEntered = 0;
  enter(view.cellUnder(at));
  showTrail();
}

void PlayArea::drag(Point to) {
  // A quick finger is reported only now and then, but has crossed every tile on its way.
  const int steps = static_cast<int>(std::clamp(distance(finger, to) / 4, 1.0, 200.0));
  // One step for about every 4 units: a move of 100 is checked at 25 points, the last of them
  // exactly at its end. The lower bound of 1 avoids dividing by zero when the finger has not
  // moved, and beyond 800 the steps grow longer.
  for (int step = 1; step <= steps; ++step)
    enter(view.cellNear(finger + (to - finger) * (1.0 * step / steps)));
  // Only after the loop, which measures each step from the old position.
  finger = to;
  showTrail();
}

void PlayArea::enter(std::optional<int> cell) {
  const Drag result = cell ? dragTo(round.board, trail, *cell) : Drag::ignored;
  if (result == Drag::ignored) return;
  // Counts removals as well as additions. Dragging to a second tile and back leaves a trail of one
  // but a count of 3, so lift does not take it for a tap. A marked tile survives the first entry,
  // so tapped can still see it.
  if (++tilesEntered > 1) marked.reset();
  shell.playSound(result == Drag::added ? LetterSound : EraseSound, 0.7);
}

void PlayArea::letGo() {
  trail.clear();
  showTrail();
}

void PlayArea::lift() {
  // Empties the trail before submitting, so the redraws that follow do not show the old word
  // again.
  const Path path = std::exchange(trail, {});
  // With no word in the well the scoreboard shows its hint line again, where praise and refuse
  // write their message.
  showTrail();
  if (path.size() > 1) submitWord(path);
  if (path.size() != 1 || tilesEntered != 1) return;
  tapped(path.front());
  // Again, as tapped may have set or cleared the marked tile.
  showTrail();
}

void PlayArea::submitWord(const Path& path) {
  const std::optional<Scored> word = round.submit(path);
  if (!word) {
    shell.playSound(WrongSound, 0.7);
    // A refused submit changes nothing in the round, so judging the path once more gives the
    // reason.
    return scoreboard.refuse(round.judge(path));
  }
  shell.playSound(word->multiplier > 1 ? ComboSound : WordSound, 2);
  scoreboard.praise(*word);
  scored(*word, path);
  // The round's board has already changed while the view still shows the old tiles. They dissolve
  // and fall first, then showRound puts the new board in, and only then can a new deal be shown.
  if (word->aftermath.taken) view.dissolve(path);
  view.drop(word->aftermath.falls);
  showRound();
  if (word->aftermath.dealt) view.deal();
}

void PlayArea::showTrail() {
  const Color color = colorOf(round.judge(trail), palette::yellow);
  // A trail takes precedence over the marked tile.
  if (trail.empty() && marked)
    view.showTrail({*marked}, color);
  else
    view.showTrail(trail, color, finger);
  scoreboard.showWord(trail);
}

void PlayArea::showRound() {
  view.show(round.board);
  scoreboard.showRound();
  progressed();
  if (!round.over()) return;
  // Before the delayed finish is set, because stopping the tasks afterwards would cancel it too.
  removeListeners();
  after(lastLookMs, [this] { finished(); });
}

void PlayArea::tick() {
  round.tick();
  scoreboard.showRound();
  progressed();
  if (round.left <= tickingSeconds) shell.playSound(TickSound);
  // Asks spent and not over: a second passing leaves the board as it was, so no search for words
  // is needed. It is asked after the round's own tick, which may have refilled left for overtime.
  if (!round.spent()) return;
  removeListeners();
  finished();
}

}  // namespace verbolina::phrase
