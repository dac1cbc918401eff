#pragma once

#include "kit/shell.h"

namespace verbolina::g13 {

// HLÁŠKY: eight funny sayings, guessed letter by letter.
class G13Shell : public Shell {
 public:
  explicit G13Shell(const ModuleContext& context);

  static void picture(Clip& frame);

  void finish(int points);

  // In a new order on every visit to the menu; a game plays the first few.
  std::vector<std::string> jokes;

 private:
  void menu();
  void howto();
  void browse();
  void over();

  void addSample();
  void addWaysBack();

  int score = 0;
};

}  // namespace verbolina::g13
