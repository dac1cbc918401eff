/*
 * Checks the boards that are stored rather than dealt: the dated ones of g4 and the thirty of g12.
 * Layout is compared through positionsOf, which lists the cells that hold one kind of tile.
 * Playability is measured with findWords on the Czech dictionary, so a change to the boards or to
 * the dictionary can move the results.
 */
#include "phrase/fixed_boards.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "dictionary/built_dictionary.h"
#include "phrase/solver.h"

namespace verbolina::phrase {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Counted from 1, column by column.
std::vector<int> positionsOf(const Board& board, int kind) {
  std::vector<int> positions;
  for (int cell = 0; cell < board.cells(); ++cell)
    if (board.tiles[cell].kind == kind) positions.push_back(cell + 1);
  return positions;
}

TEST(FixedBoards, G4HasItsIdsAndBonuses) {
  const struct {
    int id;
    const char* date;
    std::vector<int> doubles, triples;
  } table[] = {
      {5, "2019-03-24", {5, 22, 25}, {60, 63}},  {4, "2019-03-23", {19, 36, 42}, {46, 70}},
      {3, "2019-03-22", {11, 20, 27}, {36, 47}}, {2, "2019-03-21", {9, 19, 46}, {61, 71}},
      {1, "2019-03-20", {35, 57, 61}, {64, 75}},
  };
  // Stops the test on a different count, because the loop below indexes both lists by the table's
  // size. The newest board comes first.
  ASSERT_EQ(g4Boards().size(), std::size(table));
  for (std::size_t i = 0; i < std::size(table); ++i) {
    const FixedBoard& fixed = g4Boards()[i];
    EXPECT_EQ(fixed.id, table[i].id);
    EXPECT_EQ(fixed.date, table[i].date);
    EXPECT_EQ(positionsOf(fixed.board, 2), table[i].doubles);
    EXPECT_EQ(positionsOf(fixed.board, 3), table[i].triples);
    // Kind 0 marks the tiles without a bonus.
    EXPECT_EQ(positionsOf(fixed.board, 0).size(), 72u);
  }
}

TEST(FixedBoards, G4IsBalancedAndRichInWords) {
  // Czech letters such as Ď, G, Ň, Ó, Ť and Ú are left out on purpose: finding one on a board
  // fails the test.
  const std::vector<Letter> allowed = lettersOf("AÁBCČDEÉĚFHIÍJKLMNOPRŘSŠTUŮVYÝZŽ");
  for (const FixedBoard& fixed : g4Boards()) {
    SCOPED_TRACE(fixed.id);
    std::map<Letter, int> counts;
    int vowels = 0;
    for (const Tile& tile : fixed.board.tiles) {
      ++counts[tile.letter];
      vowels += jeSamohl(tile.letter);
    }
    // The map holds just the letters that occur, so this checks both that each is allowed and that
    // none comes more than ten times.
    EXPECT_THAT(counts, testing::Each(testing::Pair(testing::AnyOfArray(allowed), Le(10))));
    EXPECT_THAT(counts.size(), AllOf(Ge(22u), Le(26u)));
    EXPECT_THAT(vowels, AllOf(Ge(26), Le(41)));
    EXPECT_GE(findWords(fixed.board, {czech()}).size(), 500u);
  }
}

TEST(FixedBoards, G12HasThirtyDifferentBoardsRichInWords) {
  std::set<std::string> seen;
  for (const FixedBoard& fixed : g12Boards()) {
    SCOPED_TRACE(fixed.id);
    seen.insert(boardText(fixed.board));
    // A repeated board would not enlarge the set, so its id would run ahead of the count; this
    // checks the numbering from 1 as well.
    EXPECT_EQ(fixed.id, std::ssize(seen));
    EXPECT_GE(findWords(fixed.board, {czech()}).size(), 120u);
  }
  EXPECT_EQ(seen.size(), 30u);
}

}  // namespace
}  // namespace verbolina::phrase
