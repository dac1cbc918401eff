/*
 * Plays the five boards through the screen and keeps a second reckoning of points, words and
 * letters beside the game's own. The parameterised test follows one board from its choice to its
 * leaderboard; the others cover a bonus, the total and the sound setting. The solver knows a
 * board's rules only through the referee, so a test has to set the shortest and longest word there
 * before it looks for the next one.
 */
#include "phrase/fixed_boards.h"
#include "phrase/word_game.h"
#include "ui/chrome.h"

namespace verbolina::g4 {
namespace {

using phrase::Path;

class Game : public phrase::WordGame {
 protected:
  // The first board's shape serves for all five, since look replaces only the tiles and their
  // centres.
  Game() : WordGame(4, phrase::g4Boards().front().board) {}

  Record record() { return player.record("g4", "ostrevelSsss"); }
};

struct Case {
  int id;
  const char* banner;
  int shortest, words, letters;  // 77 is more than a board can use up.
};

class EveryBoard : public Game, public testing::WithParamInterface<Case> {};

TEST_P(EveryBoard, KeepsItsBannersPromiseUpToItsLeaderboard) {
  const Case& goal = GetParam();
  const auto choose = [&] {
    // The choice opens on board 5, so board 2 takes three taps. The same holds when the list is
    // opened again later.
    for (int id = 5; id > goal.id; --id) player.tap("btnPrev");
  };
  player.tap("btnStart");
  choose();
  player.tap("btnGo");
  EXPECT_EQ(player.text("lvlInfo.info.tf"), goal.banner);
  referee.shortest = goal.shortest;
  int points = 0, words = 0, letters = goal.letters;
  // The word limit is checked before the solver is asked. The loop also ends when the solver finds
  // nothing, either because the board is used up or because too few letters are left.
  while (const auto word = words < goal.words ? findWord(3) : std::nullopt) {
    play(*word);
    int value = board.valueOf(*word);
    // A tile's kind is a factor here and applies to the whole word: tiles of kinds 2 and 3 in one
    // word make it worth six times as much.
    for (const int cell : *word) value *= board.tiles[cell].kind;
    points += value;
    ++words;
    letters -= static_cast<int>(word->size());
    // With 60 letters and a word of seven, 53 are left and longestWord still decides. Near the end
    // the remainder is smaller and keeps the solver from offering a word that the game would
    // refuse.
    referee.longest = std::min(letters, longestWord);
  }
  player.wait(250);
  player.tap("mcComplete.btnEnd");
  EXPECT_EQ(player.sendScore(), points);
  EXPECT_EQ(player.number("tf_found"), words);
  EXPECT_EQ(record().number(numbered("g", goal.id)), points);

  player.tap("btnAll");
  choose();
  EXPECT_EQ(player.text("btnGo.tf"), "HRÁT (1X)");
  EXPECT_EQ(player.text("tf_best"), numbered("TVŮJ REKORD:", points));
  player.tap("btnRes");
  EXPECT_EQ(player.readBoard(), points);
}

INSTANTIATE_TEST_SUITE_P(, EveryBoard,
                         testing::Values(Case{1, "20 WORDS!", 3, 20, 77}, Case{2, "CLASSIC!", 3, 77, 77},
                                         Case{3, "CHALLENGE!", 5, 77, 77}, Case{4, "10 WORDS!", 3, 10, 77},
                                         Case{5, "60 LETTERS!", 3, 77, 60}));

TEST_F(Game, BonusesResultsAndTheTotal) {
  shot("g4-menu");
  EXPECT_EQ(player.text("btnSubmit.tf"), "CELKEM") << "no total to send";
  player.tap("btnHelp");
  shot("g4-help");
  player.tap("btnExit");
  player.tap("btnStart");
  shot("g4-choose");
  player.tap("btnGo");
  shot("g4-banner");
  player.wait(700);
  // play drags by the centres and spells the word from the board, and both have to be read from
  // the screen first.
  look();
  // The first board spells STO from its doubling S.
  play({24, 25, 36});
  // The letters add up to 4, the three tiles make that 12, and the doubling makes it 24, the
  // number that the word list shows later.
  EXPECT_EQ(score(), (2 + 1 + 1) * 3 * 2);
  playWord();
  playWord("g4-play");
  const int points = score();
  player.tap("btnExit");
  shot("g4-end");
  player.tap("mcEnd.btnYes");
  player.back();
  shot("g4-over");
  EXPECT_TRUE(player.sees("mcRecord"));
  player.tap("btnW");
  shot("g4-words");
  EXPECT_THAT(player.text("tf_wordsscore"), testing::HasSubstr("\n24 (2X)"));
  player.tap("btnExit2");

  player.tap("g4.btnSubmit");
  EXPECT_EQ(player.sendScore(), points);
  EXPECT_EQ(record().number("best"), 0);
  EXPECT_EQ(player.lifetimeScore(), points);
  player.tap("btnAgain");
  EXPECT_EQ(player.number("tf_limit"), 60) << "the same board, although the total was sent";
  // The new game accepts the old words again, so they are cleared first. After each word the limit
  // on the screen caps the next one, until no word fits into the letters that are left.
  for (referee.used.clear(); findWord(); referee.longest = std::min(player.number("tf_limit"), longestWord))
    playWord();
  player.wait(250);
  shot("g4-complete");
}

TEST_F(Game, Settings) {
  player.tap("btnMenu");
  player.tap("btnSub");
  shot("g4-settings");
  player.tap("btnSound");
  player.tap("btnExit");
  EXPECT_EQ(player.driver().outside.globalVolume(), 0);
  for (const char* button : {"btnStart", "btnGo", "btnExit", "btnYes"}) player.tap(button);
  EXPECT_FALSE(player.sees("leader"));
  EXPECT_FALSE(player.sees("mcRecord"));
  // A game that was ended without a word sets no record, yet it counts as played on board 5, the
  // one offered first.
  EXPECT_EQ(record().number("played5"), 1);

  for (const char* button : {"btnExit", "btnMenu", "btnSound", "btnExit"}) player.tap(button);
  EXPECT_EQ(player.driver().outside.globalVolume(), 1) << "the setting also brings the sound back";
}

// The play screen has the sound switch where every other has it, and it is the setting's own.
TEST_F(Game, PlayHasTheSoundSwitchTopRight) {
  player.tap("btnStart");
  player.tap("btnGo");
  const Rect place = layout::topRight(0);
  EXPECT_EQ(player.clip("play.btnMute").box.origin(), place.origin());
  player.tap("play.btnMute");
  EXPECT_EQ(player.driver().outside.globalVolume(), 0);
  EXPECT_EQ(record().number("mute"), 1);
  player.tap("btnExit");
  player.tap("btnYes");
  player.back();  // the board
  player.tap("btnExit");
  player.tap("btnMenu");
  EXPECT_EQ(player.clip("btnSound").state, 2) << "the setting shows the sound off";
}

}  // namespace
}  // namespace verbolina::g4
