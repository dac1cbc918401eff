/*
 * Plays the fixed boards of the grid game, from the menu to the results, and looks into its stored
 * record along the way. Each board has its own saved game, best score and leaderboard, under keys
 * that end in the board's number. Words are played by finger movements over tile centres, so the
 * tests cover dragging as well as scoring. Leaving through the exit button, quitting and
 * restarting are told apart, because a game has to survive each of them.
 */
#include "phrase/fixed_boards.h"
#include "phrase/word_game.h"

namespace verbolina::g12 {
namespace {

using phrase::Path;

class Game : public phrase::WordGame {
 protected:
  Game() : WordGame(12, phrase::g12Boards().front().board) {}

  Record record() { return player.record("g12", "mrizky"); }
};

TEST_F(Game, ABoardToItsLeaderboard) {
  player.tap("btnHow");
  shot("g12-help");
  player.tap("btnExit");
  player.tap("deska7");
  int points = 0;
  for (int i = 0; i < 14; ++i) {
    const Path word = playWord(i == 9 ? "g12-play" : nullptr);
    points += board.valueOf(word);
  }
  // Goes to the last second first, so that the check catches a clock that ends early as well as
  // one that ends late.
  player.wait((player.number("tf_limit") - 1) * 1000);
  EXPECT_EQ(player.screen(), "play");
  player.wait(1000);
  EXPECT_EQ(player.sendScore(), points);
  shot("g12-over");
  EXPECT_EQ(player.text("tf_a"), "NALEZENÁ SLOVA (14)");
  EXPECT_EQ(player.lifetimeScore(), points);
  // A finished board is no longer offered for continuing.
  EXPECT_EQ(record()["gamesaved7"].flag(), false);

  player.tap("btnMenu");
  EXPECT_EQ(player.number("deska7.tf_note"), points);
  player.tap("btnRes");
  EXPECT_EQ(player.readBoard(), points);
  player.tap("btnNext");
  player.tap("btnRes");
  // After btnNext the button leads to a board without a score, which readBoard reports as nullopt.
  EXPECT_EQ(player.readBoard(), std::nullopt);
  player.tap("deska12");
  player.tap("btnExit");
  shot("g12-menu");
}

// The second board begins S A K / N P O.
TEST_F(Game, DraggingFormsTakesBackAndSubmits) {
  player.tap("deska2");
  // Brings in the board now shown, since trace and centres below go by its cells.
  look();
  // Columns have five cells, so S, A and K are 0, 5 and 10, and P and O are 6 and 11.
  trace({0, 6, 11});
  EXPECT_EQ(player.text("tf_word"), "SPO") << "a diagonal passes the tiles at its sides";
  // Going back to the last tile but one takes the O off again, and the two letters left are too
  // few to submit.
  player.driver().move(centres[6]);
  EXPECT_EQ(player.text("tf_word"), "SP");
  player.driver().up();
  EXPECT_EQ(player.text("tf_hint"), "SLOVO MUSÍ MÍT ASPOŇ 3 PÍSMENA");

  // Cell 5 is not named, yet the straight line from 0 to 10 crosses it and picks up the A. The
  // word is worth (2 + 1 + 3 + 1) * 4 = 28.
  trace({0, 10, 11});
  EXPECT_EQ(player.text("tf_word"), "SAKO") << "a quick finger takes the tile that it has crossed";
  EXPECT_EQ(player.text("tf_total"), "+28");
  player.driver().up();
  play({0, 5, 10, 11}, "g12-repeated");
  EXPECT_EQ(player.text("tf_hint"), "TOHLE SLOVO UŽ BYLO");
  EXPECT_EQ(score(), 28);
}

TEST_F(Game, ContinuesAfterARestartOrStartsAnew) {
  player.tap("deska3");
  const Path word = playWord();
  player.wait(20'000);
  const int points = score(), seconds = player.number("tf_limit");
  player.restart();
  player.open(12);
  // Both ways of closing the question must leave the saved game untouched and start nothing.
  for (const char* close : {"mcResume.btnClose", "mcResume.btnExit"}) {
    player.tap("deska3");
    player.tap(close);
    EXPECT_FALSE(player.sees("mcResume"));
    EXPECT_EQ(player.screen(), "intro");
    EXPECT_EQ(record().number("gamescore3"), points);
  }
  EXPECT_EQ(player.text("btnRes.tf"), "MŘÍŽKA 3") << "the results button names the board that it opens";
  player.tap("deska3");
  shot("g12-resume");
  player.tap("mcResume.btn1");
  // The clock stood still while the game was closed.
  EXPECT_EQ(player.number("tf_limit"), seconds);
  play(word);
  // The found word is remembered too, so it adds nothing; after btn2 below the same word counts
  // again from 0.
  EXPECT_EQ(score(), points);
  player.tap("btnExit");
  EXPECT_EQ(record().number("gamescore3"), points);

  player.tap("deska3");
  player.tap("mcResume.btn2");
  EXPECT_EQ(record().number("gamescore3"), 0);
  EXPECT_EQ(record().number("gamelimit3"), 180);
  EXPECT_EQ(record()["gamesaved3"].flag(), false);
  play(word);
  EXPECT_EQ(score(), points);
}

// A board is kept only once a word is found on it, whichever way the player leaves.
TEST_F(Game, OnlyABoardWithAWordIsKept) {
  // Asks both the record and the mark in the menu, so a trace in either one counts as kept.
  const auto kept = [this](int board) {
    return record()[numbered("gamesaved", board)].flag() == true ||
           player.sees(numbered("deska", board) + ".mcSaved");
  };
  player.tap("deska1");
  player.tap("btnExit");
  EXPECT_FALSE(kept(1)) << "glanced at";
  player.tap("deska1");
  EXPECT_EQ(player.screen(), "play") << "no question about a game with nothing in it";
  player.wait(30'000);
  player.tap("btnExit");
  EXPECT_FALSE(kept(1));
  player.tap("deska2");
  player.wait(30'000);
  // Quits from within the board, without the exit button that the first case used.
  player.quit();
  player.open(12);
  EXPECT_FALSE(kept(2));

  player.tap("deska3");
  const int points = board.valueOf(playWord());
  player.tap("btnExit");
  EXPECT_TRUE(kept(3));
  EXPECT_EQ(record().number("gamescore3"), points);
  player.tap("deska4");
  playWord();
  player.quit();
  player.open(12);
  EXPECT_TRUE(kept(4));
}

TEST_F(Game, ADamagedSavedGameCountsAsNone) {
  // The record is replaced while the game is closed, so that the next opening reads it.
  player.quit();
  player.store("g12", "mrizky",
               R"({"gamesaved1":true,"game1":["A",[],[],0],"gamelimit1":20,"gamescore1":9})");
  player.open(12);
  player.tap("deska1");
  // Full time, not the stored 20 seconds, and no question about continuing comes first.
  EXPECT_EQ(player.number("tf_limit"), 180);
}

}  // namespace
}  // namespace verbolina::g12
