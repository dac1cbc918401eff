#pragma once

#include "kit/shell.h"
#include "phrase/g4/rules.h"

namespace verbolina::g4 {

// HRACÍ DESKY: five fixed boards, each with a goal and a leaderboard of its own.
class G4Shell : public Shell {
 public:
  explicit G4Shell(const ModuleContext& context);

  static void picture(Clip& frame);

  std::string modeName(int board) const override;

  void checkTotal() override;
  // On the board shown.
  int best() const { return sopic.number(numbered("g", shown().id)); }

 private:
  void menu();
  void howto();
  void settings();
  void choose();
  void game();
  void over();

  const phrase::FixedBoard& shown() const { return phrase::g4Boards()[currentGame]; }
  // A handler that clicks first.
  Action clicking(Action action);
  void playClick();
  void addTotalButton(Rect box);
  // The settings' switches.
  void setSound(Button& btnSound);
  void setSubmit(Button& btnSub);
  // The boards shown, to either side.
  void goNext() { turn(-1); }
  void goPrev() { turn(1); }
  void turn(int by);
  void setDate();

  int currentGame = 0;
  bool soundTurnedOn = false;  // In the settings, since the menu was last shown.
  std::optional<Rules> rules;
  Ref<TextField> tf_date, tf_goal, tf_best;
  Ref<Button> btnGo;
  Ref<> holder;
};

}  // namespace verbolina::g4
