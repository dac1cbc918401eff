#pragma once

#include "kit/countdown.h"
#include "kit/tile_tray.h"
#include "tiles/erase_mark.h"
#include "tiles/g9/rules.h"
#include "ui/chrome.h"

namespace verbolina::g9 {

class G9Shell;

// The look of a tile of group 1, 2 or 3.
TileLook groupLook(const Letter& letter, int group);
// Where tile `index` rests, in a rack of rows of four, three and four that fills `rack`.
Rect rackPlace(Rect rack, int index);

// Counts down to the start; after that it prompts to submit a new word (`cc`) or to clear an old one (`ccc`).
class G9StartCountdown : public Countdown {
 public:
  G9StartCountdown(Rect box, Action submit, Action clear);

  void prompt(Verdict verdict);

 private:
  Clip &cc, &ccc;
};

// The game screen.
class game5_17 : public Clip {
 public:
  explicit game5_17(G9Shell& shell);

 private:
  void addScores();
  void addButtons();
  // The rack, the word row, and the tray that moves tiles between them.
  void addTray();
  // The wells of the word row, `w1` on. Gives their centres.
  std::vector<Point> addSlots();
  std::vector<Tile*> addTiles();

  void initGame();
  // The erase mark of a tile under the pointer.
  void showX(int tile);
  void removeX(int tile);
  void showWord();
  void submitWord();
  void erase();
  void eraseWord();
  void countdown();
  void gameOver();

  G9Shell& shell;
  Rules rules;
  std::vector<Tile*> tiles;
  std::vector<EraseMark*> marks;
  std::optional<TileTray> tray;

  TextField *tf_score, *tf_found, *tf_limit, *tf_current, *tf_combo;
  Button *btnErase, *btnShuffle;
  SubmitButton* mcTick;
  G9StartCountdown* mcStart;
};

}  // namespace verbolina::g9
