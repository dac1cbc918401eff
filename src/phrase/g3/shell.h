#pragma once

#include "kit/shell.h"
#include "phrase/g3/art.h"
#include "phrase/g3/rules.h"

namespace verbolina::g3 {

class CreditsPanel;
class G3StartPanel;

// ZORVEK: words on a board of coloured tiles, in five game types.
class G3Shell : public Shell {
 public:
  explicit G3Shell(const ModuleContext& context);

  static void picture(Clip& frame);

  std::string modeName(int board) const override;

  // Only a game of this type can be saved.
  bool isClassic() const;

  Colors colors;

 private:
  void menu();
  void game();
  void over();

  void readColors();
  void chooseClassic(G3StartPanel& efekt, CreditsPanel& credits);
  void exitGame2();
  void addScore(int score);

  int gameType = 1;
  bool playSave = false;
  std::optional<Rules> rules;
};

}  // namespace verbolina::g3
