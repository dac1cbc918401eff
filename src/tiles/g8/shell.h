#pragma once

#include "kit/shell.h"

namespace verbolina::g8 {

// How the menu presents a mode.
struct Choice {
  const char* title;
  Icon icon;
  Color color;
  const char* note;
};

// KARTY: words from the top cards of eight columns.
class G8Shell : public Shell {
 public:
  struct SavedGame {
    int level, score;  // of the last level won
  };

  explicit G8Shell(const ModuleContext& context);

  static void picture(Clip& frame);

  std::string modeName(int board) const override;

  int diff() const;
  int styl() const;
  const Choice& modeChoice() const;

  // At the current difficulty.
  std::optional<SavedGame> savedGame(int mode) const;
  void saveGame(int level, int score);
  void submitScore(int score);
  void playClickSound();

 private:
  void menu();
  void addModeButton(int mode);
  void clickMe(int mode);
  // Offers the rules before the first game ever; says whether it did.
  bool firstCheck();
  void showHelp();
  void showHowto(int page);
  void howto();
  // Turns the how-to pages to the other one.
  void showMoreInfo(Clip& types, Button& btnMore);

  void settings();
  void addStyles();
  void setStyl(int style);
  void addDifficulties();
  void addBoards();

  // The number of a mode's leaderboard and of its save slot.
  int board(int mode) const { return mode + 4 * (diff() - 1); }
  // A handler that begins with a click.
  Action clicking(Action action);

  Record sopic_save;
  int helpShowed = 1;
};

}  // namespace verbolina::g8
