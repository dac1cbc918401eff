#pragma once

#include "tiles/g11/pieces.h"
#include "ui/column.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace verbolina::g11 {

class G11Shell;

inline constexpr Sound clickSound{"clickSound", Tune::click};

// The game screen of one board. Its controls are placed on the shell; this clip owns only the clock.
class Play : public Clip {
 public:
  Play(G11Shell& shell, Rules& rules);

 private:
  void addTopRow();
  void addTexts();
  void addBoard();
  void addButtons();
  void addSubmit();
  void addBanner();

  void typeLetter(int tile);
  void erase();
  void eraseAll();
  void submitWord();
  void refreshMe();
  void countdown();
  void clockFell();
  void show();
  void checkCombo();
  void setCurrentScore();

  void pauseGame();
  void endGame();
  void hold(Dialog& dialog, int state);

  G11Shell& shell;
  Rules& rules;
  std::vector<Letter_61*> tiles;
  TextField *tf_word, *tf_current, *tf_combo, *tf_score, *tf_time, *tf_count;
  Button* btnPause;
  Ref<Button> btnRefresh;
  Ref<TextField> refreshesLeft;
  Ref<G11SubmitButton> btnSubmit;
  Ref<Dialog> mcEnd;  // the clock stands still while there is one
  Ref<Banner> mcLevel;
};

}  // namespace verbolina::g11
