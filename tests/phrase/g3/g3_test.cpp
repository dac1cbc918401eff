/*
 * Tests the score digits and one new deal directly, then plays the game through its screen. The
 * fixture finds and drags words and keeps its own points and best combo, which the tests compare
 * with the sent score, the stored record and the leaderboard. The points run on from one playWords
 * call to the next, so a test that starts another game has to reset them together with the
 * referee's used words.
 */
#include "common/text.h"
#include "kit/comma_word_list.h"
#include "phrase/g3/art.h"
#include "phrase/g3/rules.h"
#include "phrase/word_game.h"

namespace verbolina::g3 {
namespace {

using phrase::Path;

// The expected strings are all eight tiles wide. A score is padded to two or four digits while it
// can still be centred, so 123 becomes 0123; from five digits on it takes up the right side.
TEST(ScoreDigits, SitInTheMiddleAndNeverOverflow) {
  const std::pair<int, const char*> cases[] = {{0, "   00   "},      {42, "   42   "},
                                               {123, "  0123  "},    {12345, "  12345 "},
                                               {123456, "  123456"}, {1234567, " 1234567"}};
  for (const auto& [score, tiles] : cases) EXPECT_EQ(G3ScoreDigits(score), tiles);
}

TEST(Rules, DealsAnewWhenNoWordIsLeft) {
  const CommaWordList words(",oko,");
  Random random(1);
  Rules rules(words, random, {phrase::Limit::words, 2});
  // These three tiles spell OKO, the only word of the dictionary. Once it is used no word can be
  // left, although the limit still allows a second one, so a new deal must follow.
  rules.board.tiles[0] = rules.board.tiles[2] = {"O", 1};
  rules.board.tiles[1] = {"K", 2};
  const phrase::Scored scored = rules.submit({0, 1, 2}).value();
  // Two of the three tiles share the first tile's colour, so the word's value of 15 counts twice.
  EXPECT_EQ(scored.points, 30);
  EXPECT_TRUE(scored.aftermath.dealt);
}

class Game : public phrase::WordGame {
 protected:
  Game() : WordGame(3, grid) {}

  // Checks each word's points against the colours on the screen.
  void playWords(int count, const char* shot = nullptr) {
    for (int i = 0; i < count; ++i) {
      // Only the sixth word of a run is pictured, so a run of fewer than six takes no picture.
      const Path word = playWord(i == 5 ? shot : nullptr);
      // The board still holds the colours from before the drag, because play does not read the
      // screen again. With colours 2, 1, 2, 2 the combo is 3, and a word worth 20 brings 60
      // points.
      const auto matches = [&](int cell) { return board.tiles[cell].kind == board.tiles[word[0]].kind; };
      const int combo = static_cast<int>(std::count_if(word.begin(), word.end(), matches));
      bestCombo = std::max(bestCombo, combo);
      points += combo * board.valueOf(word);
    }
  }

  Record record() { return player.record("g3", "gumbrel"); }

  int points = 0, bestCombo = 0;
};

TEST_F(Game, BackDuringADragScoresNothingAndTheClockWaits) {
  player.tap("btnLimited2");
  player.wait(500);
  const Path word = findWord(60).value();
  // Read before the drag. The finger is still down when the exit dialog opens and is lifted only
  // after five seconds under it, so neither the lift nor the wait may reach the game.
  const std::string left = player.text("tf_limit");
  trace(word);
  player.back();
  player.wait(5000);
  player.driver().up();
  player.tap("mcExit.btn2");
  player.wait(250);
  EXPECT_EQ(score(), 0) << "a word lifted under the exit dialog";
  EXPECT_EQ(player.text("tf_limit"), left);
  play(word);
  EXPECT_GT(score(), 0) << "the same word, dragged again";
}

TEST_F(Game, EveryQuickTypeToItsLeaderboard) {
  shot("g3-menu");
  // A case with seconds is limited by the clock and shows seconds; one with 0 is limited by its
  // words. The type is the number that ends the names of the record field and the results button.
  const struct {
    const char* button;
    int type, words, seconds;
  } cases[] = {{"btnLimited2", 1, 2, 120}, {"btnFast", 4, 2, 60}, {"btn15", 5, 15, 0}, {"g3.btn1", 6, 1, 0}};
  for (const auto& each : cases) {
    points = 0;
    referee.used.clear();
    player.tap(each.button);
    EXPECT_EQ(player.number("tf_limit"), each.seconds > 0 ? each.seconds : each.words);
    playWords(each.words, "g3-play");
    // In a timed game this outlasts the clock. In a game limited by words the last word has
    // already ended it, and only 250 ms pass.
    player.wait(each.seconds * 1000 + 250);
    EXPECT_EQ(player.sendScore(), points);
    EXPECT_EQ(record().number(numbered("en", each.type)), points);
    player.tap("btnMenu");
    player.tap(numbered("res", each.type));
    EXPECT_EQ(player.readBoard(), points);
  }
}

TEST_F(Game, ClassicIsSavedContinuedAndFinished) {
  player.tap("btnClassic");
  player.wait(700);
  shot("g3-rules-start");
  player.tap("btnBack");
  playWords(4);
  const phrase::Board saved = look();
  EXPECT_GE(gapBetween("btnExit2", "g3.btnExit"), 44) << "the flag ends the game, and Save keeps it";
  player.tap("btnExit2");
  shot("g3-saved");
  EXPECT_TRUE(player.sees("mcSave"));
  player.tap("btn15");
  player.tap("btnExit2");
  EXPECT_FALSE(player.sees("mcSave")) << "another type stores nothing";

  // After the restart, the board and the score can only match if they were stored and read back.
  player.restart();
  player.open(3);
  player.tap("btnClassic");
  shot("g3-resume");
  player.tap("efekt.btn1");
  EXPECT_EQ(look(), saved);
  EXPECT_EQ(score(), points);
  // Four words were played before the restart, so these make the 30 of the heading. The referee
  // keeps its used words across the restart, or the solver might offer one of the first four
  // again.
  playWords(26);
  player.wait(250);
  EXPECT_EQ(player.sendScore(), points);
  shot("g3-over");
  EXPECT_EQ(player.text("tf_a"), "NALEZENÁ SLOVA (30)");
  EXPECT_EQ(player.number("tf_combos"), bestCombo);
  EXPECT_EQ(player.lifetimeScore(), points);
  EXPECT_EQ(record().number("savedscore"), 0);

  EXPECT_FALSE(player.sees("btnPrev"));
  // Three taps lead to the fourth and last page. Its six lines are what 30 words leave after three
  // pages of eight.
  for (int page = 1; page < 4; ++page) player.tap("btnNext");
  EXPECT_FALSE(player.sees("btnNext"));
  shot("g3-words-last");
  EXPECT_EQ(split(player.text("tf_words"), '\n').size(), 6u);
  player.tap("g3.btnSubmit");
  EXPECT_EQ(player.sendScore(), points);
  player.tap("btnStart3");
  EXPECT_EQ(player.number("tf_limit"), 30);
}

TEST_F(Game, TheHintOnlyCoversTheWord) {
  player.tap("btn15");
  // Called for its effect: it fills in the tile centres that trace needs and the letters that
  // wordOf reads.
  look();
  trace({0});
  player.driver().move(player.clip("btnExit").box.centre());
  EXPECT_EQ(player.text("mcScore.tf_word"), "SUBMIT SCORE!");
  player.driver().move(centres[0]);
  EXPECT_EQ(player.text("mcScore.tf_word"), board.wordOf({0}));
}

TEST_F(Game, KeepsTheChosenColours) {
  player.tap("btn15");
  player.tap("g3.t");
  shot("g3-dark-letters");
  player.tap("g3.c");
  player.tap("g3.t");
  shot("g3-colours");
  player.tap("btnHow");
  shot("g3-rules");
  player.tap("btnBack");
  player.quit();
  player.open(3);
  player.tap("btn15");
  player.tap("g3.c");
  EXPECT_EQ(record().number("barva"), 1);
}

}  // namespace
}  // namespace verbolina::g3
