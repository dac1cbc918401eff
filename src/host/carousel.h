#pragma once

#include "stage/clip.h"

namespace verbolina {

class HostShell;

// Presents the games one at a time. State 1 is closed, a button; states 2 to 17 are the pages.
class GameCarousel : public Clip {
 public:
  // Closed, its button spans the menu's row, beside the share button if there is one.
  GameCarousel(HostShell& host, bool besideShare);

  bool open() const { return state() != 1; }
  // The module of the page shown.
  int gm() const;
  // Any number that is not a page's leaves the carousel closed.
  void reopen(int storedState);
  void exit();

 private:
  void showState() override;
  void addPage();
  void addDots();
  void openScreens();
  void goNext() { turn(1); }
  void goPrev() { turn(-1); }
  void turn(int pages);

  HostShell& host;
  Rect openButton;
};

}  // namespace verbolina
