#pragma once

#include "ui/column.h"

namespace verbolina {

class HostShell;

// The row of buttons at the foot of the menu.
inline constexpr Rect menuRow = layout::band(628, 50);

// Rate, sound and quit. State 1 closed, 2 open.
class OptionsMenu : public Clip {
 public:
  explicit OptionsMenu(HostShell& host);

  bool open() const { return state() == 2; }
  void showMenu();
  void closeMenu();

 private:
  void showState() override;
  void addChoices();
  void mute(Clip& button);

  HostShell& host;
};

// The welcome of the first start.
class UpdateNotice : public Dialog {
 public:
  UpdateNotice();
};

// A note with a close button.
class DismissiblePanel : public Box {
 public:
  DismissiblePanel(Rect box, std::string text);

  void closeMe() { setVisible(false); }
};

// A cover that lets every touch through.
class PassiveOverlay : public Clip {
 public:
  PassiveOverlay() : Clip(stageArea) { setTouchable(false); }
};

}  // namespace verbolina
