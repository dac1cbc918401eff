#pragma once

#include "kit/score_hand_off.h"
#include "kit/shell.h"
#include "search/g14/rules.h"

namespace verbolina::g14 {

// The name, icon and colour of mode 1 to 4.
const ButtonLook& modeLook(int mode);

// SKRÝVAČKA: the words of a theme are hidden on the board, and the player knows only their lengths.
class G14Shell : public Shell {
 public:
  explicit G14Shell(const ModuleContext& context);

  static void picture(Clip& frame);

  std::string modeName(int board) const override;

  std::optional<SavedGame> savedGame(int mode) const;
  // These act on the mode being played.
  void saveGame(int level);
  void eraseSaved();
  void addScore(int points) { score = std::min(score + points, maxNumber); }
  // Goes on from a saved score.
  void continueFrom(int saved) {
    score = saved;
    handOff = ScoreHandOff(saved);
  }
  void submit();
  void showMute() { gameMute->setVisible(true); }

  int score = 0;

 private:
  void menu();
  void addModeButton(int mode);
  void howto();
  void options();
  // Whether the module's sounds are heard.
  bool soundOn() const;
  void setSound(Button& btnSound);
  void game();

  Record sopic_save;
  ScoreHandOff handOff;
  Button* gameMute = nullptr;
};

}  // namespace verbolina::g14
