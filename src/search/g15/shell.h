#pragma once

#include "kit/shell.h"

namespace verbolina::g15 {

// The name, icon and colour of mode 1, 2 or 3.
const ButtonLook& modeLook(int mode);

// PŘESMYČKY: a word of a given topic, scrambled on tiles.
class G15Shell : public Shell {
 public:
  explicit G15Shell(const ModuleContext& context);

  static void picture(Clip& frame);

  std::string modeName(int board) const override;

  // From 1 to 3.
  int diff() const;
  bool getRelax() const { return gameMode == 3; }
  // `earned` is what the lifetime total is still owed of the game's `points`.
  void finish(int points, int earned);

 private:
  void menu();
  void howto();
  void game();
  void over();

  void switchSound();
  void addDifficulties();
  void setDiff();
  void startGame(int mode);
  // Every pair of mode and difficulty has a leaderboard of its own.
  int gameModeLeader(int mode) const { return 3 * (diff() - 1) + mode; }

  int score = 0, earned = 0;
  std::array<Button*, 3> diffButtons;
  TextField* dInfo;
};

}  // namespace verbolina::g15
