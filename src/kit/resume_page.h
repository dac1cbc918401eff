#pragma once

#include "common/catalog.h"
#include "kit/results.h"

namespace verbolina {

// Describes a saved game on a whole screen, for a game that has nothing to show beneath a dialog.
class ResumePage : public Clip {
 public:
  // `mode` is the look of the menu's button for the saved game's mode.
  ResumePage(const GameInfo& game, const ButtonLook& mode, const std::vector<Stat>& saved);

  // The page's two buttons. The one that drops the saved game lies below the modes of a menu, out of reach
  // of a double tap on them.
  static Button& addContinue(Clip& parent, std::string name);
  static Button& addNewGame(Clip& parent, std::string name);
};

}  // namespace verbolina
