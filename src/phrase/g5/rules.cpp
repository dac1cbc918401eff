/*
 * Adds tile swaps and a bank of seconds to a round of straight words. Round::submit calls back
 * into afterWord once a word is accepted, while swap is called directly. The search in hasSwap and
 * the swap itself both ask canSwap, so they agree on what is possible.
 */
#include "phrase/g5/rules.h"

#include <algorithm>

#include "phrase/deal.h"
#include "phrase/solver.h"

namespace verbolina::g5 {
namespace {

using namespace phrase;

constexpr int leastWords = 10;

}  // namespace

Rules::Rules(const WordList& dictionary, Random& random, const Terms& terms, int bank)
    : Round(dictionary, terms, Board(grid)),
      bank(bank),
      draw([&random] { return phrase::Tile{getLetteren(random)}; }) {
  // Only here, because draw is initialised after the Round base, which starts with an empty board.
  board = dealBoard(grid, draw, referee, leastWords);
}

void Rules::tick() {
  Round::tick();
  if (overtime) --bank;
  if (left > 0 || overtime) return;
  overtime = true;
  // With 180 in the bank left becomes 30, and each tick then takes one from both. A long word
  // during overtime adds to the bank but not to left.
  left = std::min(bank, longestOvertime);
}

bool Rules::over() const { return spent() || (!hasSwap() && !hasWord(board, referee)); }

bool Rules::hasSwap() const {
  // Right and down neighbours cover each pair once. With 7 rows, cells 6 and 7 lie in different
  // columns and share no side, so canSwap turns them down.
  for (int cell = 0; cell < board.cells(); ++cell)
    if (canSwap(cell, cell + 1) || canSwap(cell, cell + board.rows)) return true;
  return false;
}

bool Rules::swap(int first, int second) {
  if (!canSwap(first, second)) return false;
  std::swap(board.tiles[first], board.tiles[second]);
  if (countsSwaps()) --left;
  return true;
}

Aftermath Rules::afterWord(const Path& path) {
  // Uses the path alone, so it does not matter that the tiles are removed afterwards.
  if (multiplier(path) > 1) bank = std::min(bank + static_cast<int>(path.size()), maxNumber);
  return {.taken = true, .falls = board.remove(path, terms.limit == Limit::swaps ? TileSource{} : draw)};
}

bool Rules::canSwap(int first, int second) const {
  return board.hasTile(first) && board.hasTile(second) && board.connects(first, second) &&
         (left > 0 || !countsSwaps());
}

bool Rules::countsSwaps() const { return terms.limit == Limit::moves || terms.limit == Limit::swaps; }

}  // namespace verbolina::g5
