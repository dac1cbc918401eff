#pragma once

#include "kit/shell.h"
#include "phrase/board_view.h"
#include "phrase/scoreboard.h"

namespace verbolina::phrase {

// Turns drags over a round's board into words, runs its clock, and tells when it is over.
class PlayArea : public Clip {
 public:
  struct Setup {
    Rect board;
    Dress dress;
    std::string hint = "TÁHNI PRSTEM PŘES PÍSMENA";
    Clip* scoreParent = nullptr;  // Null: a clip of the play area's own, `mcScore`.
    std::string limitName = "tf_limit";
  };

  // The board waits, dimmed, for `start`.
  PlayArea(Shell& shell, Round& round, const Setup& setup);

  void start();
  // Stops the clock and the touches, and drops the word being formed.
  void removeListeners();

 protected:
  // After the round has taken a word, and before the board shows what became of it.
  virtual void scored(const Scored&, const Path&) {}
  // A tile was pressed and let go without a drag.
  virtual void tapped(int /*cell*/) {}
  // After every change of the round.
  virtual void progressed() {}
  virtual void finished() = 0;

  // To be called after a change of the round; ends the play when it is over.
  void showRound();
  bool playing() const { return view.hasTouchHandler(); }

  Scoreboard scoreboard;
  BoardView& view;
  std::optional<int> marked;  // A tile that stays lit until the next drag.

 private:
  void press(Point at);
  void drag(Point to);
  void enter(std::optional<int> cell);
  void lift();
  // Drops the word being dragged without submitting it.
  void letGo();
  void submitWord(const Path& path);
  void showTrail();
  void tick();

  Shell& shell;
  Round& round;
  Path trail;
  Point finger;
  int tilesEntered = 0;
};

}  // namespace verbolina::phrase
