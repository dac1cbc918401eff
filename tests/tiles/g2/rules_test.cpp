/*
 * Checks the rules of tile 2 without a screen, on small boards whose letters are given column by
 * column. A test chooses blocks to build a word, calls moveDown to send it, and compares the
 * result with the columns, scores and row interval that the rules keep. A word is worth its
 * letters' points times its length.
 */
#include "tiles/g2/rules.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "kit/comma_word_list.h"

namespace verbolina::g2 {
namespace {

const CommaWordList words(",ano,kolo,kopec,ťťťťťťťťťťťť,");

// Looks the mode up by its number, which must be one of modes: the iterator is used without a
// check.
struct Table {
  Table(int mode, const std::vector<std::string>& columns)
      : rules(
            *std::find_if(modes.begin(), modes.end(), [&](const Mode& each) { return each.number == mode; }),
            words, random) {
    Position position;
    for (std::size_t i = 0; i < columns.size(); ++i) position.letters[i] = lettersOf(columns[i]);
    rules.start(position);
  }

  void chooseColumns(int count) {
    for (int column = 0; column < count; ++column)
      for (const Block& block : rules.columns[column]) rules.choose(block);
  }

  int blocks() const {
    std::size_t count = 0;
    for (const auto& column : rules.columns) count += column.size();
    return static_cast<int>(count);
  }

  // Stands before rules because members are built in this order and the constructor of Rules is
  // given it.
  Random random{3};
  Rules rules;
};

TEST(Rules, RefillsByTheMode) {
  const struct {
    int mode, blocks;
    bool whereTaken;
  } cases[] = {{1, 0, false}, {2, 4, true}, {3, 6, true},  {4, 0, false},
               {6, 5, false}, {7, 6, true}, {8, 5, false}, {9, 5, false}};
  for (const auto& [mode, blocks, whereTaken] : cases) {
    // Refills are partly random, hence the thirty seeds. KOPEC brings 13 * 5 points and leaves the
    // X, so 1 is added to the blocks a mode sends.
    for (int seed = 0; seed < 30; ++seed) {
      Table table(mode, {"KOP", "EC", "X"});
      table.random = Random(seed);
      table.chooseColumns(2);
      ASSERT_EQ(table.rules.moveDown().value().points, 65);
      ASSERT_EQ(table.blocks(), 1 + blocks) << mode;
      const Columns& columns = table.rules.columns;
      ASSERT_TRUE(!whereTaken || (!columns[0].empty() && !columns[1].empty())) << mode;
      if (mode != 2) continue;
      // Mode 2 refills the two columns used and two random ones. If those two were the same, some
      // column would go over its bound.
      for (int column = 0; column < columnCount; ++column)
        ASSERT_LE(columns[column].size(), column < 3 ? 2 : 1) << "the two random columns differ";
    }
  }
}

TEST(Rules, GiveTwoExtraRowsAndNinetySeconds) {
  Table plus(2, {"ANO"});
  // The answer tells whether another row is left, not whether one came: both calls add six blocks.
  EXPECT_TRUE(plus.rules.plused());
  EXPECT_FALSE(plus.rules.plused());
  EXPECT_EQ(plus.blocks(), 3 + 12);

  Table clock(6, {});
  for (int second = 1; second < 90; ++second) ASSERT_FALSE(clock.rules.tick()) << second;
  EXPECT_TRUE(clock.rules.tick());
}

TEST(Rules, TakesTwelveLettersAndUndoesOnlyTheLast) {
  Table table(4, {"ŤŤŤŤŤŤŤ", "ŤŤŤŤŤŤ"});
  Rules& rules = table.rules;
  // Of the 13 blocks the last is refused. Twelve letters of 10 points make 120, times 12.
  table.chooseColumns(2);
  EXPECT_EQ(rules.currentScore(), 120 * 12);
  EXPECT_FALSE(rules.choose(rules.columns[0][0]));
  // The twelfth letter is the fifth block of the second column, after seven from the first, so
  // this tap takes it back.
  EXPECT_TRUE(rules.choose(rules.columns[1][4]));
  EXPECT_EQ(rules.currentScore(), 110 * 11);
  EXPECT_FALSE(rules.moveDown());
}

TEST(Rules, TheBonusForAClearBoardGoesToNeitherDuellist) {
  Table table(9, {"A", "N", "O"});
  table.chooseColumns(3);
  EXPECT_TRUE(table.rules.moveDown().value().clearedBoard);
  // ANO brings 3 * 3, and the cleared board 500 on top, which only the common score gets.
  EXPECT_EQ(table.rules.score, 509);
  EXPECT_THAT(table.rules.playerScores, testing::ElementsAre(9, 0));
}

TEST(Rules, RowsComeSoonerEveryFiveWordsDownToFiveSeconds) {
  Table table(1, {});
  // The 0 fills the first place, so that an index equals the number of words sent.
  std::vector<int> intervals{0};
  for (int word = 1; word <= 180; ++word) {
    // Puts the board back for each word, while the count of words and the interval run on.
    table.rules.start({{lettersOf("ANO")}});
    table.chooseColumns(1);
    EXPECT_EQ(table.rules.moveDown().value().spedUp, word % 5 == 0);
    intervals.push_back(table.rules.rowMs);
  }
  EXPECT_THAT((std::array{intervals[4], intervals[5], intervals[169], intervals[170], intervals[180]}),
              testing::ElementsAre(10'000, 9850, 5050, 5000, 5000));
}

}  // namespace
}  // namespace verbolina::g2
