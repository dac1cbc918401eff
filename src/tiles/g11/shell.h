#pragma once

#include "kit/shell.h"
#include "tiles/g11/modes.h"

namespace verbolina::g11 {

// KOMBO: words from 25 coloured tiles, against the clock.
class G11Shell : public Shell {
 public:
  explicit G11Shell(const ModuleContext& context);

  static void picture(Clip& frame);

  std::string modeName(int board) const override;

  // Of the game being played.
  const Mode& mode() const { return modes[gameMode - 1]; }

  void showOur();
  void closeOur() override { removeChild("OurGames"); }

 private:
  void menu();
  void game();
  void next();
  void over();
  void exit();

  void startGame(int chosen);
  void addReplay(Rect box, int chosen);

  std::optional<Rules> rules;
  Ref<G11ModePanel> efekt;
};

}  // namespace verbolina::g11
