#pragma once

#include "kit/level_end_panel.h"
#include "tiles/g8/cards.h"

namespace verbolina::g8 {

// "VYPRÁZDNI 3 SLOUPCE".
std::string goalText(int difficulty);

// A hand of cards that fans out and spells the game's name. Its state is its frame.
class G8IntroAnimation : public Clip {
 public:
  G8IntroAnimation(Rect box, int style);

  void play(Action done);

 private:
  void fan(double spread);

  std::vector<LetterStack*> cards;
};

class G8LevelEndPanel : public LevelEndPanel {
 public:
  // The states of `btnNext`.
  enum Next { nextLevel = 1, retry, newGame };

  struct Outcome {
    bool won;
    std::string level, verdict;  // the two lines of the title
    int score;
    Next next;
  };

  G8LevelEndPanel(const Outcome& outcome, Action goNext, Action submit, Action exit);
};

// The menu's dialog. Its state tells which of the two it is.
class G8MenuDialog : public Dialog {
 public:
  // The help topics; `showHowto` is given the page.
  G8MenuDialog(const std::function<void(int)>& showHowto, Action hideHelp);
  // The prompt before the very first game.
  G8MenuDialog(Action showHowto, Action jumpToGame, Color accent);
};

// The two pages of the rules, by its state.
class HowtoPages : public Clip {
 private:
  void showState() override;
};

}  // namespace verbolina::g8
