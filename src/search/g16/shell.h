#pragma once

#include "kit/shell.h"
#include "search/board/word_search_board.h"
#include "search/g16/rules.h"

namespace verbolina::g16 {

// OSMISMĚRKA: the classic word search, for points or at leisure. It makes no sound of its own; its switch
// silences the app's, as the profile says.
class WordSearchG16 : public Shell {
 public:
  explicit WordSearchG16(const ModuleContext& context);

  static void picture(Clip& frame);

  std::string modeName(int board) const override;

  // `points` is what the game adds to the total of its mode.
  void endGame(int points);

  std::string nick() const override { return storedNick(); }
  void saveNick(const std::string& name) override { sopic.set("nick", name); }
  void saveConsent(int value) override { sopic.set("consent", value); }
  bool pointsOn() const override { return mode.pointsOn; }
  void closeLeaderboard() override;
  void startFromLeader() override;

  // Its colour carries over from game to game.
  search::Pen pen{28, LineCap::square};

 private:
  struct ModeButton;

  void menu();
  void addModeButton(Rect row, const ModeButton& look);
  void over();

  Mode mode = sopic["pointsOn"].flag().value_or(false) ? pointsMode : relaxMode;
  int gain = 0;
};

}  // namespace verbolina::g16
