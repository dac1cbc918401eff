#pragma once

#include "kit/shell.h"
#include "tiles/g6/play.h"

namespace verbolina::g6 {

inline constexpr Sound clickSound{"clickSound", Tune::click};

// KOSTKY: groups of coloured blocks turn into letters for words.
class G6Shell : public Shell {
 public:
  explicit G6Shell(const ModuleContext& context);

  static void picture(Clip& frame);

  std::string modeName(int board) const override;

  int bckind() const;
  // The next background.
  void setBc();
  bool scoringEffect() const;
  // Switches the floating score.
  void showPoints();
  // Ends the game, or leaves its results.
  void exitMenu();

 private:
  void writeDefaults();
  void menu();
  void game();
  void over();
  void addBestWord();

  void addBackground();
  void setMusic(std::string name);
  // After the music switch has turned `music` over.
  void muteMusic();
  void showStats(Clip& stats);

  G6Background* bc = nullptr;
  bool music = false;
  bool helped = false;
  std::optional<Rules> rules;  // of the last game
  std::optional<Play> play;
};

}  // namespace verbolina::g6
