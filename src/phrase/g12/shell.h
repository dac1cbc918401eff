#pragma once

#include "kit/shell.h"
#include "phrase/g12/rules.h"

namespace verbolina::g12 {

// MŘÍŽKY: thirty numbered boards, three minutes on each.
class G12Shell : public Shell {
 public:
  explicit G12Shell(const ModuleContext& context);

  static void picture(Clip& frame);

  std::string modeName(int board) const override;

  int best(int board) const { return sopic.number(numbered("best", board)); }

  std::string nick() const override { return storedNick(); }
  void saveNick(const std::string& name) override { sopic.set("nick", name); }
  void closeLeaderboard() override;
  void removeL() override;
  void initMore(Clip& button) override;
  void showMoreGames() override { services.device.openLink(services.settings.makerStorePage); }
  void removeMenu() override { removeChild("meny"); }
  void exitApp() override { goHlavni(); }

  int herniDeska = 1;  // The number of the current board.
  bool save = false;   // Whether "play" continues the board's saved game.

 private:
  void intro();
  void help();
  void play();
  void over();

  void addBoardButton(int board);
  void addResults();
  void pick(int board);
  void choose(int board);
  void begin(int board);

  std::optional<Rules> rules;
};

}  // namespace verbolina::g12
