#pragma once

#include "kit/explosion.h"
#include "tiles/g6/board.h"
#include "tiles/g6/scenery.h"

namespace verbolina::g6 {

class G6Shell;

// One game. It puts its clips on the shell's "game" screen, and they go with that screen.
class Play {
 public:
  Play(G6Shell& shell, Rules& rules, bool withHint);
  Play(const Play&) = delete;
  Play& operator=(const Play&) = delete;

 private:
  void addDisplays();
  void addButtons();
  void addLimit();

  void clickBlock(Slot slot, Point touch);
  void findAndRemoveMatches(Slot slot, Point touch);
  void chooseLetter(Slot slot);
  void eraseLetter();
  void erase();
  void removeLetters();
  void clock();

  void showWord();
  void showValue();
  void showLimit();
  void showJoker();
  void addScore(int points, Point from);
  // The floating score, once it has risen.
  void hideScore();

  G6Shell& shell;
  Rules& rules;
  const Mode& mode;
  int limit;                  // the words or the seconds left
  bool checkColumns = false;  // the search for a group waits for the board to come to rest

  Board* board;
  Explosions* explosions;
  G6JokerIndicator* joker;
  Ref<Hint> mcHelp;
  TextField *tf_word, *tf_score, *tf_wordscore, *tf_time, *tf_floating;
  Clip *mcScore, *mcCurr, *btnErase;
  SubmitButton* btnSub;
};

}  // namespace verbolina::g6
