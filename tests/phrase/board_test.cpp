/*
 * Checks the board's arithmetic, its falling tiles, its text form and the rules for dragging a
 * word across it. Cells are numbered down each column and then on to the next, so in a grid of
 * three rows cell 3 is the top of the second column. Paths, falls and trails all use these
 * numbers.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "phrase/board_of.h"
#include "phrase/trail.h"

namespace verbolina::phrase {
namespace {

TEST(Board, AWordIsWorthItsLettersTimesItsLength) {
  const Board board = boardOf("K Ů3 / A Ň");
  EXPECT_EQ(board.wordOf({0, 2, 3}), "KŮŇ");
  // Cells 0, 2 and 3 are K, Ů and Ň: (3 + 8 + 10) * 3 = 63. The 3 written behind Ů is the tile's
  // kind and adds nothing here.
  EXPECT_EQ(board.valueOf({0, 2, 3}), (3 + 8 + 10) * 3);
}

TEST(Board, TilesFallIntoHolesWithTheirKinds) {
  Board board = boardOf("A2 E I / B F J / C G K / D H L");
  const std::vector<Fall> falls = board.remove({1, 3, 4});
  EXPECT_EQ(board, boardOf(". . I / . F J / A2 G K / C H L"));
  // Each pair is target, then source, from the bottom up: C drops from 2 to 3, then A2 from 0 to
  // 2. Removing E at the top of its column moves nothing.
  EXPECT_EQ(falls, (std::vector<Fall>{{3, 2}, {2, 0}}));
}

TEST(Board, NewTilesDropInFromAbove) {
  Board board = boardOf("A D / B E / C F");
  Letter next = "X";
  const std::vector<Fall> falls = board.remove({1, 2, 3}, [&] { return Tile{Letter(1, next[0]++), 1}; });
  EXPECT_EQ(board, boardOf("Y1 Z1 / X1 E / A F"));
  // A negative source counts the rows above the column's top, starting again for each column: X
  // comes from -1 and Y from -2, then Z from -1.
  EXPECT_EQ(falls, (std::vector<Fall>{{2, 0}, {1, -1}, {0, -2}, {3, -1}}));
}

TEST(Board, ComesBackFromItsTextUnlessThatIsDamaged) {
  const Board board = boardOf(". Ř3 / A Ž");
  EXPECT_EQ(boardText(board), ". Ř3\nA Ž");
  EXPECT_EQ(parseBoard(board, boardText(board)), board);
  // The grid is two by two. Besides wrong sizes, this covers a small letter, a kind without a
  // letter, a kind of two digits and half of a two-byte UTF-8 letter.
  for (const char* text : {"", "A B", "A B\nC", "A B\nC D E", "A B\nC D\nE F", "A B\nC d", "A B\nC CH",
                           "A B\nC 2", "A B\nC D12", "A B\nC \xC5"})
    EXPECT_FALSE(parseBoard(board, text)) << text;
}

Path dragged(const Board& board, const Path& cells) {
  Path trail;
  for (const int cell : cells) dragTo(board, trail, cell);
  return trail;
}

TEST(Trail, FollowsTheBoardsConnections) {
  using enum Connection;
  const struct {
    const char* name;
    Connection connection;
    Path cells;
    const char* word;
  } cases[] = {
      {"any to any", ring, {0, 7, 2}, "AHC"},
      {"sides and corners", neighbours, {0, 4, 7, 5}, "AEHF"},
      {"no jumps", neighbours, {0, 2, 6, 1}, "AB"},
      {"no wrapping into the next column", neighbours, {2, 3}, "C"},
      {"no holes, nothing outside", neighbours, {-1, 8, 7, 8, 9}, "H"},
      {"a tile serves once", neighbours, {0, 0, 1, 4, 0}, "ABE"},
      {"back takes a letter off", neighbours, {0, 1, 4, 1, 0, 3}, "AD"},
      {"up a column", straight, {2, 1, 0}, "CBA"},
      {"along a row, no diagonal", straight, {0, 4, 3, 6}, "ADG"},
      {"no turns", straight, {0, 1, 4}, "AB"},
      {"no running on into the next column", straight, {1, 2, 3}, "BC"},
      {"a new direction after going back", straight, {0, 1, 0, 3}, "AD"},
  };
  for (const auto& test : cases) {
    // Cells 0 to 7 are A to H, and cell 8 is a hole. Ignored cells leave the trail as it was, so
    // 0, 2, 6, 1 gives AB.
    const Board board = boardOf("A D G / B E H / C F .", test.connection);
    EXPECT_EQ(board.wordOf(dragged(board, test.cells)), test.word) << test.name;
  }
}

TEST(Trail, EndsAtTwelveLettersButCanGoBack) {
  const Board board = boardOf("A B C D E F G H I J K L M");
  Path trail(11);
  std::iota(trail.begin(), trail.end(), 0);
  EXPECT_EQ(dragTo(board, trail, 11), Drag::added);
  EXPECT_EQ(dragTo(board, trail, 12), Drag::ignored);
  // Cell 10 is now the last but one, and returning to it takes cell 11 off, even from a full
  // trail.
  EXPECT_EQ(dragTo(board, trail, 10), Drag::removed);
}

}  // namespace
}  // namespace verbolina::phrase
