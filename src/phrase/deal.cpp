/*
 * Makes random boards by drawing whole ones until a test accepts one. dealBoard asks only for a
 * number of words, dealRing for a mix of lengths, and both share the loop in drawUntil, whose
 * limit on draws keeps it from running forever.
 */
#include "phrase/deal.h"

#include <algorithm>

#include "phrase/solver.h"

namespace verbolina::phrase {
namespace {

constexpr int mostDraws = 5000;

Board drawUntil(const Grid& grid, const TileSource& draw, const std::function<bool(const Board&)>& isGood) {
  Board board(grid);
  for (int i = 0; i < mostDraws; ++i) {
    // Passed by reference, as the algorithm would otherwise work on a copy of the source and of
    // any state it holds.
    std::generate(board.tiles.begin(), board.tiles.end(), std::cref(draw));
    if (isGood(board)) break;
  }
  return board;
}

bool offers(const Board& board, const Referee& referee, int words) {
  return std::ssize(findWords(board, referee, words)) >= words;
}

// Few other rings are good, and counting vowels is much quicker than searching.
bool isPromising(const Board& ring) {
  const auto vowels = std::count_if(ring.tiles.begin(), ring.tiles.end(),
                                    [](const Tile& tile) { return jeSamohl(tile.letter); });
  return vowels == 2 || vowels == 3;
}

}  // namespace

Board dealBoard(const Grid& grid, const TileSource& draw, const Referee& referee, int leastWords) {
  return drawUntil(grid, draw, [&](const Board& board) { return offers(board, referee, leastWords); });
}

Board dealRing(Random& random, const Referee& referee) {
  const auto from = [&](int letters) {
    // Only the lengths are replaced; the words already used carry over, so they do not count
    // towards a new ring.
    return Referee{referee.dictionary, letters, longestWord, referee.used};
  };
  const Referee any = from(shortestWord), longer = from(5), whole = from(ringGrid.cells());
  const auto isGood = [&](const Board& ring) {
    // The vowel count stands first, so that a ring that fails it costs no search.
    return isPromising(ring) && hasWord(ring, whole) && offers(ring, longer, 10) && offers(ring, any, 25);
  };
  return drawUntil(
      ringGrid, [&] { return Tile{getLetteren(random)}; }, isGood);
}

}  // namespace verbolina::phrase
