/*
 * Checks the g8 rules without a screen, on piles set up by hand: what a word is worth, which words
 * are allowed, how new letters are dealt and when a deal is won.
 */
#include "tiles/g8/rules.h"

#include <gmock/gmock.h>

#include <set>

#include "kit/comma_word_list.h"

namespace verbolina::g8 {
namespace {

class Deal : public testing::Test {
 protected:
  int vowels() const {
    return static_cast<int>(std::count_if(rules.piles.begin(), rules.piles.end(),
                                          [](const Pile& pile) { return jeSamohl(pile.top.letter); }));
  }

  void leave(std::array<int, columnCount> cards) {
    // A full column has kolik + 1 cards, so the number removed is set to whatever leaves the
    // wanted count.
    for (int column = 0; column < columnCount; ++column)
      rules.piles[column].removed = rules.kolik + 1 - cards[column];
  }

  const CommaWordList words{",kolo,ok,ass,klass,mishit,"};
  Random random{3};
  Rules rules{words, random, modes[0], 1, 2};
};

TEST_F(Deal, AWordIsWorthItsLettersTimesComboTimesLength) {
  rules.piles = {{{{"K", 2}}, {{"O", 1}}, {{"L", 2}}, {{"O", 2}}}};
  for (const int column : {0, 1, 2, 3}) rules.toggle(column);
  EXPECT_EQ(rules.value(), 96);
  // Only two cards of colour 2 remain instead of three, and the value falls to a third.
  rules.piles[0].top.colour = 3;
  EXPECT_EQ(rules.value(), 32);
  rules.toggle(1);
  EXPECT_EQ(rules.word(), "KLO");
  EXPECT_EQ(rules.value(), std::nullopt);
}

TEST_F(Deal, ShortAndRudeWordsAreRefused) {
  // All three are in the word list, so it is the rule that refuses them. KLASS shows that
  // containing ASS is not enough.
  for (const char* word : {"OK", "ASS", "MISHIT"}) EXPECT_FALSE(allowsWord(words, word)) << word;
  EXPECT_TRUE(allowsWord(words, "KLASS"));
}

TEST_F(Deal, NewCardsBalanceTheVowels) {
  // Indexed by the vowels that stay. Vowels are dealt first, to bring the total to two or three;
  // with four staying, the letters are free and all 2^4 = 16 patterns turn up.
  const std::set<std::string> expected[] = {{"vv--", "vvv-"}, {"v---", "vv--"}, {"----", "v---"}, {"----"}};
  for (int staying = 0; staying <= 4; ++staying) {
    std::set<std::string> seen;
    for (int draw = 0; draw < 300; ++draw) {
      std::string pattern;
      for (const Letter& letter : balancedLetters(random, staying, 4))
        pattern += jeSamohl(letter) ? 'v' : '-';
      seen.insert(pattern);
    }
    if (staying < 4)
      EXPECT_EQ(seen, expected[staying]);
    else
      EXPECT_EQ(seen.size(), 16u);
  }

  for (int turn = 0; turn < 100; ++turn) {
    leave({7, 7, 7, 7, 7, 7, 7, 7});
    rules.randomletters();
    EXPECT_THAT(vowels(), testing::AnyOf(2, 3));
    // Set directly, so the columns are used without having to spell a listed word.
    rules.selected = {6, 2, 3};
    rules.useWord();
    EXPECT_THAT(vowels(), testing::AnyOf(2, 3));
  }
}

TEST_F(Deal, TheLastRequiredColumnWinsAndTheCardsLeftGoLayerByLayer) {
  leave({1, 1, 1, 1, 4, 5, 2, 2});
  // Empties columns 0 and 1 only, which is not yet enough to win.
  rules.selected = {0, 6, 1};
  rules.useWord();
  EXPECT_FALSE(rules.won());
  rules.toggle(0);
  EXPECT_EQ(rules.word(), "") << "the column is empty";

  rules.selected = {2, 3, 4};
  rules.useWord();
  EXPECT_TRUE(rules.won());
  std::vector<int> layers;
  while (rules.cardsLeft() > 0) layers.push_back(rules.takeLayer());
  EXPECT_THAT(layers, testing::ElementsAre(15, 15, 30, 45, 60));
}

}  // namespace
}  // namespace verbolina::g8
