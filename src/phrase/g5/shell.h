#pragma once

#include "kit/shell.h"
#include "phrase/g5/rules.h"

namespace verbolina::g5 {

// VÝMĚNA: straight words made by swapping tiles, in four modes.
class G5Shell : public Shell {
 public:
  explicit G5Shell(const ModuleContext& context);

  static void picture(Clip& frame);

  std::string modeName(int board) const override;
  // After any leaderboard the player starts again from the menu.
  std::string screenAfterLeaderboard() const override { return "menu"; }

  // A handler that knocks after it has acted.
  Action clickButton(Action action);
  void startGame();
  void exitGame() { gotoScreen("menu"); }
  void submitGame() { gotoScreen("over"); }

  // The bank.
  int savedSeconds() const { return sopic.number("savedSeconds"); }
  void saveSeconds(int seconds) { sopic.set("savedSeconds", savedSeconds() + seconds); }
  // A bar that shows it; returns the number's field.
  TextField& addBank(Clip& parent, Rect box);

 private:
  void menu();
  void game();
  void over();

  int gc = 0;  // Games finished in this visit.
  std::optional<Rules> rules;
};

}  // namespace verbolina::g5
