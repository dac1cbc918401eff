/*
 * Plays game 16, a search for listed words that are crossed out when found, through a simulated
 * player. Its helpers read the board and the word list off the screen and drag the words. The
 * tests follow the points and the relax mode's count of games from play to their boards and the
 * lifetime total, then check dragging, the sound switch and how the look of the board is kept.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "search/reader/shown_board.h"
#include "support/contrast.h"
#include "ui/chrome.h"

namespace verbolina::g16 {
namespace {

using search::ShownBoard;

class Game : public testing::Test {
 protected:
  Game() { player.open(16); }

  void solve() {
    const ShownBoard board(player);
    board.take(board.words);
  }

  // Takes words from the front of the list, which must hold at least that many.
  void findSome(int count) {
    const ShownBoard board(player);
    board.take({board.words.begin(), board.words.begin() + count});
  }

  int stored(const char* key) { return player.record("g16", "crindlewood").number(key); }

  Player player;
};

TEST_F(Game, PointsAddUpAndTheTotalIsSent) {
  player.tap("btnStart");
  player.wait(50'000);
  solve();
  player.shot("g16-over");
  // The points start at 1000 and lose one every half second: 50 seconds leave 900, and the 100
  // seconds of the next finished game leave 800, which makes 1700.
  EXPECT_EQ(player.sendScore(), 900);

  player.tap("btnStart");
  player.wait(500);
  EXPECT_EQ(player.text("tf_limit"), "+999");
  findSome(7);
  player.shot("g16-play");
  player.tap("btnExit");
  EXPECT_EQ(player.text("btnStart.tf"), "CELKEM NAHRÁNO: 900");

  player.tap("btnStart");
  EXPECT_FALSE(player.sees("CrossLine"));
  player.wait(100'000);
  solve();
  EXPECT_EQ(player.sendScore(), 1700);
  EXPECT_EQ(player.lifetimeScore(), 1700) << "each game adds its own points, not the whole total again";
  player.shot("g16-menu");

  player.tap("btnStart");
  // Long past the moment when the points reach 0, where they must stay and not go negative.
  player.wait(600'000);
  EXPECT_EQ(player.text("tf_limit"), "+0");
  solve();
  EXPECT_EQ(player.sendScore(), 1700) << "a game without points still sends the total";
  EXPECT_EQ(player.lifetimeScore(), 1700);
  EXPECT_EQ(stored("g8"), 1700);
  player.tap("btnRes");
  player.wait(0);
  player.shot("g16-results");
  EXPECT_EQ(player.readBoard(), 1700);
  EXPECT_THAT(player.sounds(), testing::IsEmpty());
}

TEST_F(Game, TheLastWordIsNotTakenUnderTheExitDialog) {
  player.tap("btnStart");
  const ShownBoard board(player);
  std::vector<std::string> words = board.words;
  // Sorts by number of letters, so the word kept for last is one of the longest.
  std::ranges::stable_sort(words, {}, letterCount);
  const std::string last = words.back();
  words.pop_back();
  board.take(words);
  const search::Path run = board.run(last);

  // The finger is already down on the word when the dialog opens, so the rest of the drag happens
  // beneath it and must not count.
  player.driver().down(run.front());
  player.back();
  player.driver().move(run.back());
  player.driver().up();
  player.wait(1000);
  EXPECT_FALSE(player.sees("leader")) << "the game ended beneath the exit dialog";
  player.tap("mcExit.btn2");
  player.drag({run.front(), run.back()});
  player.wait(1000);
  EXPECT_TRUE(player.sees("leader.btnSubmit"));
}

TEST_F(Game, RelaxCountsGamesOnABoardOfItsOwn) {
  for (const int games : {0, 1}) {
    player.tap("btnRelax");
    player.wait(60'000);
    EXPECT_EQ(player.text("tf_limit"), std::to_string(games));
    player.shot("g16-relax");
    solve();
    EXPECT_EQ(player.sendScore(), games + 1);
  }
  EXPECT_EQ(player.text("btnRelax.tf"), "CELKEM NAHRÁNO: 2");
  // Two games add 1 each. Adding the sent totals 1 and 2 instead would make 3.
  EXPECT_EQ(player.lifetimeScore(), 2);
  player.tap("btnRes99");
  EXPECT_EQ(player.readBoard(), 2);
  player.tap("btnRes");
  EXPECT_EQ(player.readBoard(), std::nullopt);
}

// The game makes no sound of its own, but its menu and play screen have the switch top right, as every game
// has, and it silences the whole app.
TEST_F(Game, TheSoundSwitchTopRightSilencesTheApp) {
  const auto heard = [this] { return player.driver().outside.globalVolume() == 1; };
  const Rect place = layout::topRight(0);
  EXPECT_EQ(player.clip("g16.btnMute").box.origin(), place.origin());
  player.tap("g16.btnMute");
  EXPECT_FALSE(heard());
  EXPECT_EQ(player.record("host", "verbolina").number("mute"), 1);

  player.tap("btnStart");
  EXPECT_EQ(player.clip("g16.btnMute").box.origin(), place.origin());
  EXPECT_FALSE(heard());
  player.tap("g16.btnMute");
  EXPECT_TRUE(heard());
  EXPECT_EQ(player.record("host", "verbolina").number("mute"), 0);
}

TEST_F(Game, AWordDraggedBackwardsIsCrossedOut) {
  player.tap("btnRelax");
  const ShownBoard board(player);
  const search::Path run = board.run(board.words[5]);
  player.drag({run.back(), run.front()});
  EXPECT_EQ(player.clip("holder.CrossLine").box.centre(), (Point{150.25, 105}));

  // Crossed out, it still reads on the paper, above and below its bar. Only its own line counts, since the
  // entries' boxes overlap.
  const Rect entry = player.clip("holder.CrossLine").box;
  const Picture& frame = player.driver().frame();
  // Counted in frame pixels, two to a stage unit. The scan runs from 10 rows above the middle to 9
  // below and leaves out those within 4 of it, where the bar lies, so only the letters can supply
  // the contrast.
  const int middle = int(2 * entry.centre().y);
  double strongest = 1;
  for (int y = middle - 10; y < middle + 10; ++y)
    for (int x = int(2 * entry.x); x < int(2 * entry.right()) && std::abs(y - middle) > 4; ++x)
      strongest = std::max(strongest, contrastOf(frame.pixel(x, y), palette::paper.rgb));
  EXPECT_GE(strongest, 4.5);
  player.shot("g16-crossed");
}

TEST_F(Game, SettingsGoRoundAndOutliveTheApp) {
  player.tap("btnRelax");
  findSome(5);
  for (int background = 1; background <= 14; ++background) {
    player.tap("btnBc2");
    EXPECT_EQ(player.clip("g16.bc").state, background);
    // Three taps lead from style 1 round to style 1 again, so the next background starts from the
    // same style.
    for (const int style : {2, 3, 1}) {
      player.tap("btnMrizka");
      EXPECT_EQ(player.sees("bcWhite"), style < 3);
      EXPECT_EQ(player.sees("mrizka"), style == 1);
      if (style == 3 || background == 1)
        player.shot(numbered(numbered("g16-style", style) + "-bc", background));
    }
  }
  // The default width is 39.5. The first tap on btnUp enlarges the letters to 47.4, and the second
  // goes round to 31.6.
  const Rect letterBoxes[] = {{12.548, 168.238, 47.4, 47.4}, {20.071, 176.702, 31.6, 31.6}};
  for (const Rect box : letterBoxes) {
    player.tap("btnUp");
    const Rect shown = player.all("cell.letter").front().box;
    EXPECT_NEAR(distance(shown.origin(), box.origin()) + std::abs(shown.width - box.width), 0, 0.01);
    player.shot(numbered("g16-size", stored("currentSize")));
    player.tap("btnColor");
  }
  // Moves on from background 14 to 1 and from style 1 to 2, so that what is looked for after the
  // restart differs from what a fresh game shows.
  player.tap("btnBc2");
  player.tap("btnMrizka");

  player.restart();
  player.open(16);
  player.tap("btnStart");
  EXPECT_NE(stored("customColor"), 0);
  EXPECT_EQ(player.clip("g16.bc").state, 1);
  EXPECT_FALSE(player.sees("mrizka"));
  EXPECT_NEAR(player.clip("cell.letter").box.width, 31.6, 0.01);
}

TEST_F(Game, WildSettingsCountAsAbsent) {
  player.quit();
  player.store("g16", "crindlewood", R"({"currentSize": 4, "mrizka": 0, "chosenBc": 15, "g8": "x"})");
  player.open(16);
  player.tap("btnStart");
  // Size 4, style 0 and background 15 are out of range, so the defaults show: background 14, the
  // mrizka clip and letters 39.5 wide.
  EXPECT_EQ(player.clip("g16.bc").state, 14);
  EXPECT_TRUE(player.sees("mrizka"));
  EXPECT_EQ(player.clip("cell.letter").box.width, 39.5);
}

}  // namespace
}  // namespace verbolina::g16
