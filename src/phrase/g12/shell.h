#pragma once

#include "phrase/g12/rules.h"
#include "tiles/shell.h"

namespace verbolina::g12 {

// MŘÍŽKY: thirty numbered boards, three minutes on each.
class G12Shell : public Shell {
 public:
  explicit G12Shell(const ModuleContext& context);

  static void picture(Clip& frame);

  int best(int board) const { return sopic.number(numbered("best", board)); }

  int herniDeska = 1;  // The number of the current board.
  bool save = false;   // Whether "play" continues the board's saved game.

 private:
  void intro();
  void help();
  void play();
  void over();

  void addBoardButton(int board);
  void addResults();
  void choose(int board);
  void begin(int board);

  std::optional<Rules> rules;
};

}  // namespace verbolina::g12
