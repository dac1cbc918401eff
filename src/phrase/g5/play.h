#pragma once

#include "phrase/g5/rules.h"
#include "phrase/play_area.h"

namespace verbolina::g5 {

class G5Shell;

inline constexpr Rect boardArea{13, 176, 364, 434};

// Counts down to the start in state 2, and offers the score in state 91.
class G5LimitCountdown : public Clip {
 public:
  explicit G5LimitCountdown(G5Shell& shell) : shell(shell) {}

  void play(Action startLimit);
  void showEnd(const std::string& title, int score);

 private:
  G5Shell& shell;
};

// The play area.
class G5Game : public phrase::PlayArea {
 public:
  G5Game(G5Shell& shell, Rules& rules, G5LimitCountdown& lvlInfo);

 private:
  void tapped(int cell) override;
  void progressed() override;
  void finished() override;

  void addButtons();
  void endGame(const std::string& title);

  G5Shell& shell;
  Rules& rules;
  G5LimitCountdown& lvlInfo;
  TextField* tf_bank;
};

}  // namespace verbolina::g5
