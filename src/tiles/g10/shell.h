#pragma once

#include "kit/shell.h"
#include "tiles/g10/help.h"
#include "tiles/g10/pieces.h"

namespace verbolina::g10 {

inline constexpr Sound insertSound{"insertSound", Tune::click};

struct Difficulty {
  const char* button;
  int retez;
  const char *title, *note;
  Icon icon;
  Color color;
};

// KLEC: words from the nine tiles of a cage that the player places on a large board.
class G10Shell : public Shell {
 public:
  explicit G10Shell(const ModuleContext& context);

  static void picture(Clip& frame);

  std::string modeName(int board) const override;

  const Difficulty& difficulty() const;
  void howto();
  // A handler that clicks and goes to a screen.
  Action clicksTo(std::string label);

  bool helped = false;

 private:
  void menu();
  void game();
  void over();

  void addMainMenu();
  void addDifficulties();
  // The difficulty choice opens and closes in place of the main menu.
  void startGame();
  void goBack();
  void showChoice(bool choosing);
  void startG(int mode);
  void openCredits();
  // After a help panel has closed itself.
  void howtoclose();
  void openPanel(G10HowToPanel::Topic topic);

  std::optional<Rules> rules;
  // The pieces of the menu's two steps.
  std::vector<Clip*> mainPieces, choicePieces;
  Ref<G10Transition> efekt;
};

}  // namespace verbolina::g10
