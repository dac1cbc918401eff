#pragma once

#include "ui/column.h"

namespace verbolina {

// Ends a level, won or lost. Each game's own panel writes its title, and then adds these from the top down.
class LevelEndPanel : public Dialog {
 protected:
  explicit LevelEndPanel(bool won);

  // `tf_score`, and beneath it how the score has grown, if that is given.
  void addScore(int score, const std::string& gain = "");
  // `btnNext`, with the face of this state.
  void addNext(std::vector<Button::Face> faces, int state, Action goNext);
  // `btnSubmit`, which answers once.
  void addSubmit(Action submit);
  // `btnExit`.
  void addMenu(Action leave);
};

}  // namespace verbolina
