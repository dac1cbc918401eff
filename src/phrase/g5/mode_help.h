#pragma once

#include "phrase/pages.h"

namespace verbolina::g5 {

// The page of a mode's rules, from which its game starts. It waits out of view.
class G5ModeHelp : public Page {
 public:
  explicit G5ModeHelp(Action startGame);

  void showHow(const phrase::Mode& mode);

 private:
  // The rule of the mode, above the rest of the page.
  void setHelp(const phrase::Mode& mode);
  void hideHow();
  void playHelp();

  Clip& gm;
  phrase::BoardView* help;
};

}  // namespace verbolina::g5
