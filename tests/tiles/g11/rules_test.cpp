/*
 * Checks the rules of tile 11 without a screen. The tests deal a board, overwrite some tiles with
 * known letters and hues, type by tile index and compare the results of submitWord with the public
 * score, limit and letters. The word list holds just KOLO and OKO, which tiles 0 to 3 can spell.
 */
#include "tiles/g11/rules.h"

#include <gtest/gtest.h>

#include "kit/comma_word_list.h"

namespace verbolina::g11 {
namespace {

using Tap = Rules::Tap;

class Board : public testing::Test {
 protected:
  // KOLO on the first four tiles.
  Rules dealt(ModeRules mode, std::array<Hue, 4> hues = {Hue::green, Hue::green, Hue::blue, Hue::green}) {
    Rules rules(words, random, mode);
    rules.deal();
    // Must come after deal, which fills the board; the tiles from 4 on keep their random letters.
    for (int i = 0; i < 4; ++i) rules.letters[i] = {Letter(1, "KOLO"[i]), hues[i]};
    return rules;
  }

  static void type(Rules& rules, std::initializer_list<int> tiles) {
    for (const int tile : tiles) rules.typeLetter(tile);
  }

  CommaWordList words{",kolo,oko,"};
  Random random{1};
};

TEST_F(Board, TheFirstTilesColourMultipliesAndBuysTime) {
  // KOLO is worth 8, times the tiles that share the first one's colour. Three greens give 24 and 3
  // seconds, two whites 16 and 2. A match of one buys no time, and dead tiles multiply nothing,
  // even three of them.
  const struct {
    std::array<Hue, 4> hues;
    int points, limit;
  } cases[] = {{{Hue::green, Hue::green, Hue::blue, Hue::green}, 24, 123},
               {{Hue::white, Hue::dead, Hue::blue, Hue::white}, 16, 122},
               {{Hue::blue, Hue::green, Hue::green, Hue::green}, 8, 120},
               {{Hue::dead, Hue::dead, Hue::dead, Hue::green}, 8, 120}};
  for (const auto& each : cases) {
    Rules rules = dealt({.comboAddsTime = true}, each.hues);
    type(rules, {0, 1, 2, 3});
    EXPECT_EQ(rules.submitWord().points, each.points);
    EXPECT_EQ(rules.limit, each.limit);
  }
}

TEST_F(Board, TapsTakeBackRefuseAndStopAtTenLetters) {
  Rules rules = dealt({});
  type(rules, {0, 1, 2, 3});
  // Tile 1 is in the word but not its last letter. The word stays as it is, yet reads as invalid
  // until the next change.
  EXPECT_EQ(rules.typeLetter(1), Tap::refused);
  EXPECT_EQ(rules.verdict(), Verdict::invalid);
  rules.typeLetter(4);
  EXPECT_EQ(rules.typeLetter(4), Tap::takenBack);
  EXPECT_EQ(rules.verdict(), Verdict::fresh);

  type(rules, {4, 5, 6, 7, 8, 9});
  EXPECT_EQ(rules.typeLetter(10), Tap::ignored);
  // Tile 9 is the last letter, but at ten letters a tap no longer takes it back; erase does.
  EXPECT_EQ(rules.typeLetter(9), Tap::ignored);
  rules.erase();
  EXPECT_EQ(rules.pushed().size(), 9u);
}

TEST_F(Board, TilesUsedTwiceShortenLaterLevelsAndWordsStayUsed) {
  Rules rules = dealt({.levels = true});
  type(rules, {0, 1, 2, 3});
  rules.submitWord();
  // OKO reuses three tiles that KOLO left dead: they count singly, for 5 points, and then leave
  // the board for good. Tile 2, used once, stays as a dead one.
  type(rules, {1, 0, 3});
  EXPECT_EQ(rules.submitWord().points, 5);
  rules.refresh();
  EXPECT_EQ(rules.typeLetter(0), Tap::ignored);
  EXPECT_EQ(rules.letters[2].hue, Hue::dead);

  rules.deal();
  // Three tiles used twice cost 2 seconds each: 120 - 6.
  EXPECT_EQ(rules.limit, 114);
  for (int i = 0; i < 3; ++i) rules.letters[i].letter = "OKO"[i];
  type(rules, {0, 1, 2});
  EXPECT_EQ(rules.verdict(), Verdict::repeated);
}

TEST_F(Board, TheWordThatUsesTheLastFreshTileCashesTheClock) {
  Rules rules = dealt({.levels = true});
  for (int i = 4; i < tileCount; ++i) rules.letters[i].hue = Hue::dead;
  rules.limit = 37;
  type(rules, {1, 0, 3});
  EXPECT_EQ(rules.submitWord().timeBonus, 0) << "the L is left";
  type(rules, {0, 1, 2, 3});
  const Rules::Scored scored = rules.submitWord();
  EXPECT_TRUE(scored.cleared);
  EXPECT_EQ(scored.timeBonus, 370);
  // OKO on three greens makes 5 * 3. KOLO then starts on a dead tile and counts its plain 8, and
  // the 37 seconds bring 10 each.
  EXPECT_EQ(rules.score, 15 + 8 + 370);
}

TEST_F(Board, NoLevelStartsBelowZero) {
  Rules rules = dealt({.levels = true});
  // Three dead tiles in each of 21 levels would take 126 seconds from 120, so the limit has to
  // stop at 0.
  for (int level = 0; level < 21; ++level) {
    for (int i = 0; i < 3; ++i) rules.letters[i].hue = Hue::dead;
    type(rules, {0, 1, 2});
    rules.submitWord();
    rules.deal();
  }
  EXPECT_EQ(rules.limit, 0);
}

}  // namespace
}  // namespace verbolina::g11
