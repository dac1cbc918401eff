#pragma once

#include "kit/shell.h"
#include "tiles/g2/overlay.h"
#include "tiles/g2/play.h"
#include "tiles/g2/saved_games.h"

namespace verbolina::g2 {

inline constexpr int foundWordRows = 26;

struct Result {
  int score = 0;
  std::array<int, 2> playerScores{};
  FoundWords foundWords;
};

// SLOUPCE: words from six growing columns of blocks.
class G2Shell : public Shell {
 public:
  explicit G2Shell(const ModuleContext& context);

  static void picture(Clip& frame);

  std::string modeName(int board) const override;

  std::string nick() const override { return storedNick(); }
  void saveNick(const std::string& name) override { sopic.set("nick", name); }
  void closeLeaderboard() override;

  // Plays a sound from its first note.
  void play(const Sound& sound) { playSound(sound, 1, 0, sound.leadMs); }
  void click();
  int best(const Mode& mode) const;
  void startGame(const Mode& mode);
  void showEnd(Result outcome);
  // To the menu, without results.
  void exit();

  SavedGames savedGames;
  G2OverlayPanel overlay{*this};
  Ref<Play> game;

  // These last while the module stays loaded.
  bool explo = true, showpoints = true;
  int barva = 3;

 private:
  void menu();
  void over();
  void addScore(bool newBest);
  void addDuelResult();

  const Mode* og = &modes[0];  // of the game under way, or of the last one
  Result result;
};

}  // namespace verbolina::g2
