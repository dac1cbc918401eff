#pragma once

#include "kit/dialogs.h"
#include "tiles/g10/pieces.h"

namespace verbolina::g10 {

class G10Shell;

// The game screen. Its controls are placed on the shell; this clip owns only a timer.
class Play : public Clip {
 public:
  Play(G10Shell& shell, Rules& rules);

 private:
  void buildTlacitka();
  void addWordRow();
  void addHelp();
  void addButtons();
  void addPopups();

  void rollMe(int tile);
  void rollMeOut();
  void pressTlacitko(int tile);
  void writeChar(int tile);
  void hideBonus();
  void submit();
  void retire(int tile);
  void showNewLetter(int tile);
  void showPoints(int points);
  void showBoard();
  void showWord();

  void setAllowement();
  void closeHelp();
  // The hints cover the word.
  void rollInfo(const char* text);
  void eraseInfo();
  void over();
  void closeGame();
  void closeDialog();

  G10Shell& shell;
  Rules& rules;
  bool allowed = false;
  Timer allowPlay;

  std::vector<Tlacitko10*> tiles;
  Clip *holder, *help, *mcAdd, *bonus;
  Template* sablona;
  Preview* cage;
  TextField *tf_res, *tf_tempscore, *tf_score, *tf_bonus, *tf_add;
  SubmitButton* btnSubmit;
  Ref<Dialog> mcOver;
};

}  // namespace verbolina::g10
