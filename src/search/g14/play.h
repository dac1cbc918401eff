/*
 * Declares the screen that plays a mode level by level. It keeps the level's number across levels,
 * while `rules` and the controls are made anew by startLevel.
 */
#pragma once

#include "search/board/word_search_board.h"
#include "search/g14/panels.h"
#include "search/g14/rules.h"
#include "search/g14/slots.h"
#include "stage/screens.h"

namespace verbolina::g14 {

class G14Shell;

// The game screen: plays the levels of the shell's mode one after another.
class gameWs_24 : public Screens {
 public:
  explicit gameWs_24(G14Shell& shell);

 private:
  void askToContinue(SavedGame saved);
  void loadGame(SavedGame saved);
  void newGame();

  void startLevel();
  void addTexts();
  void addButtons();
  void addBoard();
  void showBonus();
  void showHintsLeft();
  void showHint();
  void foundWord(const std::string& word);
  void showCompl();
  void endGame();
  void finalRestart();

  G14Shell& shell;
  const Mode mode;
  // Counted over the whole run of themed levels, so mode 3 starts at 41.
  int level;
  // Empty until the first startLevel. Level has a const member and cannot be assigned, so emplace
  // replaces it.
  std::optional<Level> rules;
  search::Pen pen{};
  Timer tm;

  // Set by startLevel and its helpers, so not to be used while the offer to continue is on show.
  TextField *tf_name, *tf_res, *tf_limit;
  Button *btnExit, *btnHint;
  Clip* h;
  SlotList* list;
  G14FoundWordPopup* mcEfekt;
};

}  // namespace verbolina::g14
