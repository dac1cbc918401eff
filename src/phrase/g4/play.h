#pragma once

#include "phrase/g4/rules.h"
#include "phrase/play_area.h"

namespace verbolina::g4 {

class G4Shell;

// Gives a bonus tile its colour and its badge `combo`, whose state is the bonus.
void dressBonus(Tile& clip, const phrase::Tile& tile);

// The play area.
class G4Game : public phrase::PlayArea {
 public:
  G4Game(G4Shell& shell, Rules& rules, Action complete);

 private:
  void finished() override { complete(); }

  Action complete;
};

// Tells at the start how the board is played. State 1 at rest, 2 while it runs.
class G4ModeBanner : public Clip {
 public:
  explicit G4ModeBanner(const Goal& goal);
};

// The game screen: the play area, its banner, and the two ways to the results.
class ws_fairly_30 : public Clip {
 public:
  ws_fairly_30(G4Shell& shell, Rules& rules);

 private:
  void askEnd();
  void showComplete();
  void showEnd();

  G4Shell& shell;
  Rules& rules;
};

}  // namespace verbolina::g4
