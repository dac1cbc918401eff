/*
 * Tests the bank of seconds on the rules alone, then plays the four modes through the screen.
 * start leads through the help and the countdown into a fresh game, and move makes a single step.
 * expectOnBoard ends a mode: it needs a score above zero, follows it to the leaderboard and adds
 * it to total, which the tests later compare with the overall score.
 */
#include "dictionary/built_dictionary.h"
#include "phrase/g5/rules.h"
#include "phrase/word_game.h"

namespace verbolina::g5 {
namespace {

using phrase::Limit;
using phrase::Path;
using testing::ElementsAre;

TEST(Rules, ALongWordCountsDoubleAndFillsTheBankFromWhichTheClockDraws) {
  Random random(1);
  Rules rules(czech(), random, {Limit::seconds, 2}, 3);
  const Path word{4, 3, 2, 1, 0};
  // The path runs from tile 4 back to tile 0, so the letters are laid along the path and not in
  // the order of the tiles.
  for (int i = 0; i < 5; ++i) rules.board.tiles[word[i]].letter = std::string(1, "SLOVO"[i]);
  EXPECT_EQ(rules.submit(word).value().points, 90);
  int seconds = 0;
  for (; !rules.over(); ++seconds) rules.tick();
  // The limit gives two seconds, the rules start with three more in the bank, and the word adds
  // five.
  EXPECT_EQ(seconds, 2 + 3 + 5);
  EXPECT_EQ(rules.bank, 0);
}

class Game : public phrase::WordGame {
 protected:
  // A store listing to rate, which the app does not have by itself.
  Game() : WordGame(5, grid, {.storeId = "cz.example.words"}) {}

  void start(const char* button) {
    player.tap(button);
    player.tap("howto.btnStart");
    player.wait(1495);
    // A fresh game accepts every word again, so the solver may offer those of the game before.
    referee.used.clear();
  }

  void swap(int first, int second) {
    player.tap(centres[first]);
    player.tap(centres[second]);
    player.wait(200);
  }

  // A word if there is one, otherwise a swap at the foot of a column.
  void move(const char* shot = nullptr) {
    if (const auto word = findWord()) return play(*word, shot);
    // Cells are numbered down the columns, so adding the number of rows leads to the foot of the
    // next one. The search passes over columns without a second tile and needs at least one that
    // has it.
    int foot = grid.rows - 1;
    while (!board.hasTile(foot - 1)) foot += grid.rows;
    swap(foot, foot - 1);
  }

  void expectOnBoard(const char* results) {
    const int points = score();
    EXPECT_GT(points, 0);
    player.wait(500);
    EXPECT_EQ(player.clip("lvlInfo").state, 91);
    player.tap("lvlInfo.btnScoreNoMoves");
    EXPECT_EQ(player.sendScore(), points);
    EXPECT_EQ(player.screen(), "menu");
    player.tap(results);
    EXPECT_EQ(player.readBoard(), points);
    total += points;
  }

  int left() { return player.number("tf_limit"); }

  int total = 0;
};

TEST_F(Game, MovesAndThePuzzle) {
  start("btn30");
  for (int moves = 30; moves > 0; --moves) {
    // Each word or swap must cost exactly one move. The assertion stops the test at the first step
    // that costs more or less.
    ASSERT_EQ(left(), moves);
    move(moves == 27 ? "g5-play" : nullptr);
  }
  expectOnBoard("s2");
  EXPECT_FALSE(player.sees("rateit"));

  start("btnPuzzle");
  while (left() > 0 || findWord()) move();
  EXPECT_FALSE(phrase::isFull(board, 2));
  // Taken at once, whereas the fixture's own shot would first let 250 ms pass.
  player.shot("g5-puzzle");
  player.wait(500);
  player.shot("g5-puzzle-end");
  expectOnBoard("s3");
  shot("g5-rate");
  player.tap("rateit.btnRate");
  EXPECT_EQ(player.events(Event::Kind::link).size(), 1u);
  player.tap("rateit.btnClose");

  EXPECT_EQ(player.lifetimeScore(), total);
  player.tap("g5.btnSubmit");
  EXPECT_EQ(player.sendScore(), total);
  EXPECT_FALSE(player.sees("g5.btnSubmit"));
}

TEST_F(Game, TheClockGoesOnFromTheBank) {
  shot("g5-menu");
  player.tap("btnTime");
  player.wait(3000);
  shot("g5-help");
  player.tap("howto.btnStart");
  shot("g5-countdown");
  // The picture before this already took 250 ms, so the countdown gets the same 1495 ms as in
  // start.
  player.wait(1245);
  EXPECT_THAT(player.sounds(),
              ElementsAre("StoneHit", "LevelSound", "LevelSound", "LevelSound", "BonusSound"));
  playWord();
  const int bank = player.number("tf_bank");
  player.wait(100'000);
  EXPECT_EQ(left(), 20);
  player.wait(20'000);
  shot("g5-end");
  expectOnBoard("s1");
  // The record leaves 30 seconds of the bank out, so a bank of 36 would be stored as 6.
  EXPECT_EQ(player.record("g5", "rategame").number("savedSeconds"), bank - 30);
}

TEST_F(Game, RelaxSwapsOnlyNeighboursAndEndsWhenAsked) {
  start("btnRelax");
  // A copy, because look returns the fixture's own board and overwrites it at the next call.
  phrase::Board expected = look();
  swap(0, 8);
  EXPECT_EQ(look(), expected) << "a corner is no side";
  shot("g5-marked");
  // The refused swap leaves tile 8 marked, so a single tap on its neighbour in the next column
  // completes a swap.
  player.tap(centres[15]);
  player.wait(200);
  std::swap(expected.tiles[8], expected.tiles[15]);
  EXPECT_EQ(look(), expected);

  playWord();
  player.tap("btnRestart");
  player.wait(1495);
  EXPECT_EQ(score(), 0);
  referee.used.clear();
  playWord();
  player.tap("game.btnQuit");
  expectOnBoard("s4");

  start("btnRelax");
  playWord();
  player.tap("game.btnExit");
  start("btnRelax");
  playWord();
  player.tap("game.btnQuit");
  player.tap("lvlInfo.btnMenu");
  EXPECT_EQ(player.number("tf_overall"), total) << "a game that was left does not count";
}

}  // namespace
}  // namespace verbolina::g5
