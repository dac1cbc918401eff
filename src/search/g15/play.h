/*
 * Ties one game's rules, its save slot and the current word's widgets into a single screen. Rules
 * and slot live as long as the screen, while the row and tray are optional, so that they can be
 * emptied or replaced as words come and go.
 */
#pragma once

#include "search/g15/save_slot.h"
#include "search/g15/widgets.h"
#include "search/g15/word_row.h"

namespace verbolina::g15 {

class G15Shell;

// The game screen. Its step "game" is built afresh for every word; only the rules carry over.
class game_wsa_WH_25 : public Screens {
 public:
  game_wsa_WH_25(G15Shell& shell, Clip& btnMute);

 private:
  void start();
  void askToContinue(Progress saved);
  void loadGame(Progress saved);
  void newGame();
  void getReady();
  void dealWord();
  void addScores();
  void addButtons();
  void addHelpers();

  void typeLetter(int tile);
  void erase();
  void shuffle();
  void useHint();
  void nextWord();
  void showWord();
  void showHints();
  void showScore();
  void showClock();

  void showNext();
  void finishLevel();
  void countBonus();
  void allowNext();
  // A mode without a record ignores the call, so callers need not check the mode.
  void saveGame() { slot.save(rules.progress()); }
  void countdown();
  void gameOver();

  G15Shell& shell;
  Clip& btnMute;
  Rules rules;
  SaveSlot slot;
  std::optional<WordRow> row;
  std::optional<TileTray> tray;
  Timer tm, tmBonus;

  TextField *tf_score, *tf_limit, *tf_current;
  Button *btnErase, *btnShuffle, *btnHint, *btnSkip, *btnNext;
  Ribbon *mcTodo, *mcBonus;
};

}  // namespace verbolina::g15
