/*
 * Plays the word search opened as game 7 through a Player, and checks scores, tile states, margins
 * and settings by what the screen shows. The tests start a game with btnStart, and those that play
 * read the board into a ShownBoard, whose cell centres become presses and drags. That reading is a
 * snapshot, so it must be made after the start and serves one game only. Each test gets a fixture
 * of its own, with the game already open.
 */
#include <gmock/gmock.h>

#include "search/reader/shown_board.h"

namespace verbolina::g7 {
namespace {

using search::Path;
using search::ShownBoard;

class Game : public testing::Test {
 protected:
  Game() { player.open(7); }

  void solve() {
    const ShownBoard board(player);
    board.take(board.words);
  }

  // Leaves the pointer down on the last cell, so that the selection can be inspected before up()
  // ends it. A path of one point selects a single tile.
  void hold(const Path& run) {
    player.driver().down(run.front());
    player.driver().move(run.back());
  }

  std::size_t tilesIn(int state) {
    return std::ranges::count(player.all("cell.tile"), state, &ClipInfo::state);
  }

  Player player;
};

TEST_F(Game, SendsTheTotalAndAddsOnlyTheGameToTheLifetimePoints) {
  player.shot("g7-menu");
  EXPECT_EQ(player.clip("btnStart.CC").state, 1);
  player.tap("btnStart");
  player.wait(120'000);
  solve();
  EXPECT_EQ(player.screen(), "gameover");
  EXPECT_EQ(player.sounds().back(), "konecSound77");
  player.wait(300);
  player.shot("g7-over");
  EXPECT_EQ(player.sendScore(), 380);
  EXPECT_EQ(player.clip("btnStart.CC").state, 2);
  player.shot("g7-menu-again");

  // Four games are started but three are solved: the one left through btnExit counts neither as a
  // game nor in points.
  player.tap("btnStart");
  player.tap("btnExit");
  player.tap("btnStart");
  solve();
  // The totals fit 500 points less one a second: 380 after 120 s, then 380 + 500 = 880 for a game
  // solved at once. After 600 s the score stands at 0, not below, so the total stays 880.
  EXPECT_EQ(player.sendScore(), 880);

  player.tap("btnStart");
  player.wait(600'000);
  EXPECT_EQ(player.text("tf_score"), "0");
  solve();
  player.back();
  EXPECT_EQ(player.text("tf_best"), "BODY:880");
  EXPECT_EQ(player.text("tf_games"), "SOLVED: 3");
  EXPECT_EQ(player.lifetimeScore(), 880);
  player.tap("btnRes");
  player.wait(0);
  player.shot("g7-results");
  EXPECT_EQ(player.readBoard(), 880);
  EXPECT_EQ(player.screen(), "intro");
}

TEST_F(Game, TilesShowTheSelectionAndWhatIsFound) {
  constexpr int selected = 3, found = 4;
  player.tap("btnStart");
  const ShownBoard board(player);
  const Path run = board.run(board.words[0]);

  hold({run.front()});
  EXPECT_EQ(tilesIn(selected), 1);
  player.driver().up();
  // Dragged from its last letter to its first, the word is not taken. Counts cannot be negative,
  // so a sum of 0 rules out both states.
  player.drag({run.back(), run.front()});
  EXPECT_EQ(tilesIn(selected) + tilesIn(found), 0);

  hold(run);
  EXPECT_EQ(tilesIn(selected), run.size());
  EXPECT_EQ(player.text("tf_res"), board.words[0]);
  EXPECT_NEAR(player.clip("g7.high").box.centre().x, player.all("list.word").front().box.centre().x, 0.01);
  EXPECT_EQ(player.text("tf_count"), "0/20");
  player.driver().up();
  EXPECT_EQ(tilesIn(found), run.size());
  EXPECT_FALSE(player.sees("high"));
  EXPECT_EQ(player.clip("star").state, 2);
  player.wait(17 * 25);
  EXPECT_EQ(player.clip("star").state, 1);

  // A found word can be held again, but releasing it must not count it twice.
  hold(run);
  EXPECT_EQ(player.all("tile.over").size(), run.size());
  player.shot("g7-found-again");
  player.driver().up();
  EXPECT_FALSE(player.sees("tile.over"));
  EXPECT_EQ(player.text("tf_count"), "1/20");

  // The end iterator is excluded, so this takes the six words 5 to 10 and leaves word 13 to be
  // held.
  board.take({board.words.begin() + 5, board.words.begin() + 11});
  player.wait(200);
  hold(board.run(board.words[13]));
  player.shot("g7-play");
}

TEST_F(Game, TheBoardKeepsTheMargins) {
  player.tap("btnStart");
  const std::vector<ClipInfo> tiles = player.all("cell.tile");
  ASSERT_EQ(tiles.size(), 9u * 13u);
  for (const ClipInfo& tile : tiles) {
    const Rect box = tile.box;
    // The smallest of the left, right and bottom margins must reach 16, less 0.01 for rounding.
    EXPECT_GE(std::min({box.x, stageArea.width - box.right(), stageArea.height - box.bottom()}), 15.99)
        << tile.path;
  }
}

TEST_F(Game, BackgroundAndSilenceOutliveTheApp) {
  player.tap("btnStart");
  player.tap("btnMute");
  // The backgrounds go round from 6 to 1. Ending on 2 matters: after the restart, a background
  // that had fallen back to 1 would be noticed.
  for (const int background : {2, 3, 4, 5, 6, 1, 2}) {
    player.tap("btnBc");
    EXPECT_EQ(player.clip("g7.bc").state, background);
    player.shot(numbered("g7-bc", background));
  }
  player.restart();
  player.open(7);
  player.tap("btnHelp");
  player.shot("g7-help");
  EXPECT_EQ(player.clip("extra.bc").state, 2);
  player.tap("extra.btnClose");
  player.tap("btnStart");
  EXPECT_EQ(player.clip("btnMute").alpha, 0.5);
  EXPECT_EQ(player.driver().outside.globalVolume(), 0);
  player.tap("btnMute");
  EXPECT_EQ(player.record("host", "verbolina").number("mute"), 0);
}

}  // namespace
}  // namespace verbolina::g7
