#pragma once

#include "kit/found_words.h"
#include "kit/shell.h"

namespace verbolina::g9 {

// JEDENÁCTKA: words from eleven tiles that are dealt once.
class G9Shell : public Shell {
 public:
  explicit G9Shell(const ModuleContext& context);

  static void picture(Clip& frame);

  std::string modeName(int board) const override;

  bool getRelax() const { return gameMode == 2; }
  void finish(int points, const FoundWords& words);

 private:
  void menu();
  void howto();
  void over();

  void startGame(int mode);
  void switchLight();

  int score = 0;
  FoundWords found;
  int bcc = 1;  // 1 dark, 2 light
};

}  // namespace verbolina::g9
