#pragma once

#include "ui/column.h"

namespace verbolina {

// Continue a saved game (`btn1`) or begin a new one (`btn2`). It hides itself before either runs.
class ResumeDialog : public Dialog {
 public:
  // `saved` describes the saved game, such as "BODY: 120".
  ResumeDialog(const std::string& saved, Action resume, Action restart);

 protected:
  TextField& tf_saved;
};

// The pause. Each game names its buttons, and their handlers decide whether it hides.
class PauseDialog : public Dialog {
 public:
  PauseDialog(std::string resumeName, Action resume);

  // Ends the game with its results.
  void addEnd(std::string name, Action end);
  // Goes to the menu without them.
  void addLeave(std::string name, Action leave);
};

// End the game with its results (`btnYes`) or play on (`btnNo`); with `leave`, also `btnMenu`, which goes to
// the menu without results. The handlers decide whether it hides.
class EndDialog : public Dialog {
 public:
  EndDialog(Action end, Action playOn, Action leave = {});
};

}  // namespace verbolina
