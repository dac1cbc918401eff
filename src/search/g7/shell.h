#pragma once

#include "kit/shell.h"
#include "kit/wallpaper.h"

namespace verbolina::g7 {

// OSTROVY: a word search whose board holds nothing but the hidden words.
class WordSearchWordFill : public Shell {
 public:
  explicit WordSearchWordFill(const ModuleContext& context);

  static void picture(Clip& frame);

  std::string modeName(int board) const override;
  // After any leaderboard the player starts again from the menu.
  std::string screenAfterLeaderboard() const override { return "intro"; }

  Button& addBackgroundButton(Rect box);
  void endGame(int points);

 private:
  void intro();
  void addStart();
  void play();
  void gameover();
  void addBackground();

  Wallpaper* bc = nullptr;
  int score = 0;
};

}  // namespace verbolina::g7
