#pragma once

#include "tiles/g2/rules.h"
#include "ui/chrome.h"

namespace verbolina::g2 {

class G2Shell;

// The menu's rows: each mode with its best score, its leaderboard and its help.
class G2ModePanel : public Clip {
 public:
  explicit G2ModePanel(G2Shell& shell);

 private:
  void addRow(int row);
  void openHelp(int row);

  G2Shell& shell;
};

// On the results screen. It is empty in state 1.
class G2RecordBanner : public Clip {
 public:
  // "NOVÝ REKORD!" swells over states 2 to 51, again and again.
  void celebrate();
  // State 52: who has won the duel.
  void battle(int s1, int s2);
};

}  // namespace verbolina::g2
