#pragma once

#include "phrase/g13/keyboard.h"
#include "phrase/g13/saying_tiles.h"
#include "stage/screens.h"

namespace verbolina::g13 {

class G13Shell;

// A heart: whole in state 1, broken in state 2.
class Life : public Glyph {
 public:
  explicit Life(Rect box) : Glyph(box, {Icon::favorite, palette::coral}) {}

  // Breaks the heart for a moment, or for good when `held`.
  void lose(bool held);

 private:
  void showState() override;

  Timer G13ReturnAnimation;
};

// The game screen: state 1 the first pause, 2 a round, 3 the pause before a later one.
class GAME21_17 : public Screens {
 public:
  GAME21_17(G13Shell& shell, Clip& btnMute);

 private:
  void pause();
  void jumpGame();
  void setUpRound();
  void addScores();
  void showJoke();
  void showScores();

  void writeChar(const std::string& letter);
  void countdown();
  void completeRound();
  void endGame();
  void closeRound(const std::string& verdict, bool won);
  void showNext();
  void leave();

  G13Shell& shell;
  Clip& btnMute;
  Rules rules;
  Timer tm;

  SayingTiles* holder;
  Keyb_34* keyb;
  Life* life;
  TextField *tf_limit, *tf_lives, *tf_score;
};

}  // namespace verbolina::g13
