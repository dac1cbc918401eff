#pragma once

#include "player/player.h"

namespace verbolina {

struct GameBench {
  int number;
  // From the game's menu up to the press that deals the board; may be left out.
  std::function<void(Player&)> prepare;
  // That press, with any wait that it takes for the board to show.
  std::function<void(Player&)> deal;
  // From the dealt board to its busiest moment.
  std::function<void(Player&)> stir;
};

// Registers gN/open (icon press to drawn menu), gN/deal (to a drawn board) and gN/frame (drawing the busiest
// moment), all at double scale.
bool benchGame(const GameBench& game);

}  // namespace verbolina
