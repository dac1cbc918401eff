/*
 * Checks the g6 rules without a screen: each test lays a known board, or searches for one, then
 * calls the rules directly and compares points and blocks.
 */
#include "tiles/g6/rules.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "kit/comma_word_list.h"

namespace verbolina::g6 {
namespace {

class Blocks : public testing::Test {
 protected:
  // The bottom left corner of a chequered board: digits are colours, letters are tiles.
  void lay(const std::vector<std::string>& rows) {
    // Neighbours alternate between 3 and 4, so the filling never forms a group. Rows given by a
    // test replace the lowest ones.
    for (int col = 0; col < numCols; ++col)
      for (int row = 0; row < numRows; ++row) rules.blocks[col][row] = {3 + (col + row) % 2};
    int row = numRows - static_cast<int>(rows.size());
    for (const std::string& text : rows) {
      int col = 0;
      for (const std::string& cell : lettersOf(text))
        rules.blocks[col++][row] = isLetter(cell) ? Block{0, cell} : Block{std::stoi(cell)};
      ++row;
    }
  }

  int tap(Slot slot) { return rules.take(rules.testBlock(slot)); }

  const CommaWordList words{",pes,"};
  Random random{5};
  Rules rules{words, random};
};

TEST_F(Blocks, AGroupScoresItsSquareAndLettersSplitGroups) {
  lay({"11A12", "12222"});
  // The A cuts this 1 off from the others, so it stands alone. The three 1s on the left then give
  // 9 and the five 2s give 25, 34 together.
  EXPECT_EQ(tap({3, 5}), 0);
  EXPECT_EQ(tap({0, 6}), 9);
  EXPECT_EQ(tap({4, 5}), 25);
  EXPECT_EQ(rules.pointsBlocks, 34);
  EXPECT_TRUE(isLetter(rules.at({1, 6}).letter));
  EXPECT_FALSE(rules.at({3, 5}).taken());
}

TEST_F(Blocks, AStartingBoardWithoutAGroupIsDealtAgain) {
  // Such a deal comes once in thousands, so look for a seed that begins with one.
  std::uint64_t seed = 0;
  while (rules.hasGroup()) {
    Random firstDeal{++seed};
    // Has to draw in the same order as Rules does, or the seed found would not reproduce the
    // groupless deal.
    for (auto& column : rules.blocks)
      for (Block& block : column) block = {1 + firstDeal.below(colourCount)};
  }
  Random unlucky{seed};
  EXPECT_TRUE(Rules(words, unlucky).hasGroup()) << seed;
}

TEST_F(Blocks, ThreeJokersTakeSmallGroupsOnlyWhileNoOtherIsLeft) {
  lay({"111"});
  rules.checkForGameOver();
  EXPECT_EQ(tap({0, 0}), 0);
  tap({0, 6});
  rules.checkForGameOver();
  for (const int col : {0, 1, 2}) EXPECT_EQ(tap({col, 0}), 1);
  rules.checkForGameOver();
  EXPECT_EQ(tap({3, 0}), 0);
}

TEST_F(Blocks, AWordScoresByPositionEveryTimeAndItsColumnCloses) {
  for (const int times : {1, 2}) {
    lay({"P", "A", "S", "E", "B"});
    // Rows 2, 5 and 4 of the column spell P, E, S. Once they go, A and B sink to the bottom under
    // five new blocks.
    rules.a_letters = {{0, 2}, {0, 5}, {0, 4}};
    ASSERT_TRUE(rules.checkWord());
    rules.removeLetters();
    EXPECT_EQ(rules.score(), 11 * times);
    std::string column;
    for (const Block& block : rules.blocks[0]) column += block.taken() ? block.letter : "#";
    EXPECT_EQ(column, "#####AB");
  }
  EXPECT_EQ(rules.totalWords, 2);
  EXPECT_EQ(rules.foundWords.count(), 1);
}

}  // namespace
}  // namespace verbolina::g6
