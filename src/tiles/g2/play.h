#pragma once

#include "tiles/g2/board.h"
#include "ui/chrome.h"
#include "ui/effects.h"

namespace verbolina::g2 {

class G2Shell;

// A duellist's score, lit while it is that player's turn.
class PlayerPanel : public Clip {
 public:
  explicit PlayerPanel(Rect box);

  void show(int player, int score, bool onTurn);

 private:
  Box& bc;
  Glyph& arrow;
  TextField& tf;
};

// The game screen. It places its board and its controls on the shell, and shows nothing itself.
class Play : public Clip {
 public:
  Play(G2Shell& shell, const Mode& mode);

  void finish();
  void setPoints();
  const FoundWords& foundWords() const { return rules.foundWords; }

  bool paused = false;

 private:
  void addTopRow();
  void addScoreRow();
  void addWordRows();
  void offerSavedGame(const Position& saved);
  void initGame(const Position& position);

  // Of a block that has just landed.
  void checkEnd(const Block& block);
  void wordChanged(bool changed);
  void erase();
  void moveDown();
  void plused();
  void addLine();
  void countdownLimit();
  void showDialog();
  void saveExit();
  void changeBc();

  void showWord();
  void showScores();
  void showBackground();

  G2Shell& shell;
  Rules rules;
  Timer tm;

  Backdrop& bc;
  Board& board;
  Explosions* explosionHolder;
  Banner* bonusNotice = nullptr;
  TextField *tf_word, *tf_current, *tf_score, *tf_limit;
  SubmitButton* btnSubmit;
  Button *btnPlus, *btnSave, *iconBc;
  std::vector<PlayerPanel*> players;
};

}  // namespace verbolina::g2
