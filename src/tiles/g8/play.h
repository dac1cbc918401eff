#pragma once

#include "kit/dialogs.h"
#include "kit/score_hand_off.h"
#include "stage/screens.h"
#include "tiles/g8/panels.h"

namespace verbolina::g8 {

class G8Shell;

// A whole game. Its screens are "start" and "game", which is built anew for every deal.
class G8CardGame : public Screens {
 public:
  explicit G8CardGame(G8Shell& shell);

 private:
  enum class Phase { playing, paused, addingBonus, ended };

  void start();
  void offerSavedGame(G8IntroAnimation& ccc, int savedLevel, int savedScore);

  // The level's deal: the columns, the counters and the clock.
  void initCollumns();
  void addTopRow();
  void addWordPanel();
  void addButtons();
  // A handler that acts only while play is allowed.
  Action inPlay(void (G8CardGame::*operation)());

  void clickTile(int column);
  void erasee();
  void eraseWord();
  void submitWord();
  void randomletters();
  void jokerBack();
  void jokerFinished();
  void countdown();

  // Replaces the status line, with whatever was to become of it.
  void say(const std::string& text, Color color = palette::quietText);
  void hideTf() { say(""); }
  void showWord();
  void showCounters();
  void addScore(int points);

  void showDialog();
  void continueGame();
  void stopPlay(Phase next);
  void exitGame();

  void addFinalBonus();
  void moveDown();
  void showEnd();
  void addTimeBonus();
  void BonusTimeTimer();
  void countBonus(int points);

  void showCompleteDialog();
  void showOver();
  void showPanel(const G8LevelEndPanel::Outcome& outcome);
  void goNext(G8LevelEndPanel::Next next);

  G8Shell& shell;
  const Mode& mode;
  int level = 1, score = 0, lastScore = 0;
  int limit = 0;        // the seconds left
  int bonusPoints = 0;  // of the bonus that is being counted
  ScoreHandOff handOff;
  Phase phase = Phase::playing;
  bool allowJoker = true;
  std::optional<Rules> rules;
  std::optional<Table> table;
  Timer timer;  // the clock, or the count of a bonus

  TextField *tf, *tf_current, *tf_score, *tf_limit, *tf_goal, *tf_combo;
  Clip* barva;
  ColourFace* comboFace;
  SubmitButton* mcSubmit;
  Button* btnNew;
  Ref<PauseDialog> mcDialog;
};

}  // namespace verbolina::g8
