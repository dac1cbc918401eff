/*
 * Plays the ring game through its screens, mode by mode, and follows each score to the results and
 * the leaderboard. A test chooses a mode, sits out the countdown, plays words within the lengths
 * set on the referee, and compares the shown score and limit with its own sums. Later tests cover
 * the theme, the running total of several games, and saving across a restart. Waits are in
 * milliseconds and matter, since clocks and animations move on with them.
 */
#include "phrase/deal.h"
#include "phrase/word_game.h"

namespace verbolina::g1 {
namespace {

using phrase::Path;
using testing::ElementsAre;

class Game : public phrase::WordGame {
 protected:
  Game() : WordGame(1, phrase::ringGrid) {}

  // Stops right after the start button, because a saved game brings up a question there instead of
  // the countdown.
  void choose(const char* button) {
    player.tap(button);
    player.tap("efekt.btnStart");
  }

  void start(const char* button) {
    choose(button);
    player.wait(1850);
    // Words noted during an earlier game of the same test must not count against the new one.
    referee.used.clear();
  }

  // The field's unit depends on the mode: seconds with the clocks, words in btnLimited, letters in
  // btn40.
  int left() { return player.number("tf_time"); }

  // Whether the screen is light there, as drawn.
  bool lightAt(Point at) {
    const Picture& drawn = player.driver().frame();
    // The picture has two pixels to each unit of the stage, so (8, 400) is read at pixel (16,
    // 800).
    return palette::isLight(drawn.pixel(static_cast<int>(2 * at.x), static_cast<int>(2 * at.y)));
  }

  // A point of a dialog's panel beside its buttons.
  Point besideButtons(std::string_view dialog) {
    const Rect panel = player.clip(std::string(dialog) + ".bc").box;
    return {panel.x + 8, panel.centre().y};
  }

  // Sends the score from the results, and finds it on the mode's own board.
  void expectOnBoard(const char* button, int points) {
    player.wait(500);
    // A failure here leaves only this helper, and the calling test runs on.
    ASSERT_EQ(player.screen(), "over");
    EXPECT_EQ(player.sendScore(), points);
    player.tap("btnMenu");
    player.tap(button);
    player.tap("efekt.btnRes");
    EXPECT_EQ(player.readBoard(), points);
    // Closes the panel, so that the next mode's button can be tapped.
    player.tap("efekt.btnExit");
  }
};

TEST_F(Game, TheModePanelFollowsTheTheme) {
  constexpr Point ground{8, 400};
  for (const bool light : {false, true, false}) {
    EXPECT_EQ(lightAt(ground), light) << "the menu";
    player.tap("btnClassic");
    player.wait(250);
    EXPECT_EQ(lightAt(ground), light) << "the mode panel";
    player.tap("efekt.btnExit");
    // Switches the theme for the next pass, which is why the expected values alternate.
    player.tap("prepinac");
  }
}

TEST_F(Game, TheTwoClocks) {
  shot("g1-menu");
  player.tap("btnFast");
  shot("g1-mode");
  player.tap("efekt.btnStart");
  shot("g1-countdown");
  player.wait(1600);
  EXPECT_THAT(player.sounds(), ElementsAre("bcMusic", "combo", "combo", "combo", "StoneHit"));
  playWord();
  EXPECT_EQ(left(), 90);
  int points = score();
  // Just short of the 90 seconds; the half second at the start of expectOnBoard takes the clock
  // past its end.
  player.wait(89'750);
  expectOnBoard("btnFast", points);

  start("btnClassic");
  const Path word = playWord();
  // This clock pays back a second for each letter beyond the second: a word of five letters makes
  // 60 into 63.
  EXPECT_EQ(left(), 60 + std::ssize(word) - 2);
  points = score();
  player.wait(left() * 1000);
  expectOnBoard("btnClassic", points);
}

TEST_F(Game, TheWordLimitsAndTheRings) {
  start("btnLimited");
  for (int i = 1; i <= 20; ++i) {
    playWord(i == 9 ? "g1-play" : nullptr);
    const phrase::Board before = board;
    // The ring changes after words 5, 10, 15 and 20, and at no other time.
    EXPECT_EQ(look() != before, i % 5 == 0) << i;
  }
  expectOnBoard("btnLimited", score());

  start("btnVyzva");
  for (int i = 0; i < 4; ++i) {
    const phrase::Board before = look();
    player.tap("btnRing");
    // Three new rings are granted, and the fourth tap changes nothing.
    EXPECT_EQ(look() != before, i < 3);
  }
  player.wait(250);
  // Words of four letters score nothing in this mode, while one of seven letters pays double. With
  // the nine that follow, that makes ten scoring words, and the game is over.
  referee.longest = 4;
  playWord();
  EXPECT_EQ(score(), 0);
  referee.longest = referee.shortest = 7;
  const Path whole = playWord();
  EXPECT_EQ(score(), 2 * board.valueOf(whole));
  referee.shortest = 5;
  for (int i = 1; i < 10; ++i) playWord();
  expectOnBoard("btnVyzva", score());
}

TEST_F(Game, FortyLettersAndTheRunningTotal) {
  player.tap("prepinac");
  player.tap("mcEffects");
  player.tap("btnEffect");
  shot("g1-menu-light");
  player.tap("btn40");
  shot("g1-mode-light");
  player.tap("efekt.btnStart");
  player.wait(1850);
  // No word may be longer than the letters left: with 5 left the referee is held to 5. The loop
  // ends below 3, when no word fits any more.
  for (referee.longest = 7; left() >= 3; referee.longest = std::min(left(), 7)) {
    const int before = left();
    const Path word = playWord(before == 40 ? "g1-play-light" : nullptr);
    ASSERT_EQ(left(), before - std::ssize(word));
    // The effects were switched off in the menu above.
    EXPECT_FALSE(player.sees("explosions.#0"));
  }
  const int points = score();
  player.wait(500);
  EXPECT_EQ(player.sendScore(), points);
  shot("g1-over-light");
  player.tap("btnShow");
  shot("g1-words");
  EXPECT_TRUE(lightAt({8, 400})) << "the found words";
  player.tap("btnExit2");
  player.tap("g1.btnSubmit");
  EXPECT_EQ(player.sendScore(), points);
  EXPECT_FALSE(player.sees("g1.btnSubmit"));
  // The points were sent twice, as a game and as the running total, but count once.
  EXPECT_EQ(player.lifetimeScore(), points);
  player.tap("btnStart3");
  EXPECT_EQ(left(), 40) << "the same mode, although the total was sent";
}

TEST_F(Game, ContinuesAfterARestartOrStartsAnew) {
  start("btnLimited");
  player.tap("btnRing");
  player.wait(250);
  const Path word = playWord();
  shot("g1-effects");
  EXPECT_TRUE(player.sees("explosions.#0"));
  // Copied now, to be compared with the ring that comes back after the restart.
  const phrase::Board ring = board;
  const int points = score();
  EXPECT_GE(gapBetween("btnSave", "g1.btnExit"), 44) << "the flag ends the game, and Save keeps it";
  player.tap("btnSave");
  shot("g1-saved");
  EXPECT_TRUE(player.sees("mcSave"));

  player.restart();
  player.open(1);
  EXPECT_FALSE(player.sees("mcSave"));
  choose("btnLimited");
  shot("g1-resume");
  EXPECT_FALSE(lightAt(besideButtons("savedialog")));
  player.tap("savedialog.btn1");
  player.tap("btnSave");
  player.tap("prepinac");
  choose("btnLimited");
  shot("g1-resume-light");
  EXPECT_TRUE(lightAt(besideButtons("savedialog")));
  player.tap("savedialog.btn1");
  EXPECT_EQ(look(), ring);
  play(word);
  // The word was found before the save, so playing it again adds nothing and uses up no word: 19
  // of the 20 remain.
  EXPECT_EQ(score(), points);
  EXPECT_EQ(left(), 19);
  EXPECT_EQ(player.number("btnRing.tf"), 2);

  player.tap("btnSave");
  choose("btnLimited");
  player.tap("savedialog.btn2");
  // Starting anew clears the saved score at once, before the countdown is over.
  EXPECT_EQ(player.record("g1", "plomvik").number("plomvik_score_4"), 0);
  player.wait(1825);
  playWord();
  player.tap("g1.btnExit");
  player.back();
  shot("g1-over");
  player.tap("btnStart3");
  EXPECT_FALSE(player.sees("savedialog")) << "a finished game is not offered again";
}

}  // namespace
}  // namespace verbolina::g1
