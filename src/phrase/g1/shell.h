#pragma once

#include "kit/countdown.h"
#include "kit/shell.h"
#include "phrase/g1/play.h"

namespace verbolina::g1 {

inline constexpr Sound clickSound{"clickSound", Tune::click};

// SPOJOVAČKA: words from a ring of seven letters, in five modes.
class G1Shell : public Shell {
 public:
  explicit G1Shell(const ModuleContext& context);

  static void picture(Clip& frame);

  std::string modeName(int board) const override;

  void saveGame();
  void exitGame() { gotoScreen("over"); }
  // Drops the mode's saved game and counts down to a new one.
  void startAnew();
  void showMoreGames() override { services.device.openLink(services.settings.makerStorePage); }

  Record savedGames;
  bool explosions = true;
  int bcc = 2;  // The colour theme.

 private:
  void menu();
  void game();
  void over();

  // Returns the sound switch.
  Clip& beginScreen(const std::string& muteName, Rect musicBox = layout::topRight(1));
  void addThemeSwitch(Rect box);
  // Turns to the other colour theme.
  void prepni();
  void setBc(int theme);
  void setMusic(Rect box);
  void playMusic();

  void countDown(int firstStep);
  void saveAndLeave();
  void addSummary(int score, const char* modeTitle);
  void addWords();

  std::optional<Rules> rules;
  Ref<G1Game> play;
  Ref<Countdown> lvlInfo;
  Ref<TextField> tf_line;
  bool music = true;
  bool musicPlaying = false;
};

}  // namespace verbolina::g1
