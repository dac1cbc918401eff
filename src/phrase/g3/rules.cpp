/*
 * Plays the board of coloured tiles: a word is multiplied by its matching colours, its tiles are
 * replaced by drawn ones, and a board without words is dealt anew. saved and load turn the state
 * of the game into record entries and back.
 */
#include "phrase/g3/rules.h"

#include <algorithm>

#include "phrase/deal.h"
#include "phrase/solver.h"

namespace verbolina::g3 {
namespace {

using phrase::Aftermath, phrase::Board, phrase::Fall, phrase::Path, phrase::Terms;

constexpr int leastWords = 100;

}  // namespace

Rules::Rules(const WordList& dictionary, Random& random, const Terms& terms)
    : Round(dictionary, terms, Board(grid)), random(random) {
  deal();
}

// The path must not be empty. The first tile matches itself, so the result is at least 1.
int Rules::multiplier(const Path& path) const {
  const auto matches = [&](int cell) { return board.tiles[cell].kind == board.tiles[path.front()].kind; };
  return static_cast<int>(std::count_if(path.begin(), path.end(), matches));
}

Aftermath Rules::afterWord(const Path& path) {
  // Must come before remove, which changes the tiles whose colours are counted.
  comboR = std::max(comboR, multiplier(path));
  std::vector<Fall> falls = board.remove(path, [this] { return draw(); });
  // A spent round needs no further word, so its board stays. After a new deal the falls are
  // dropped, as they describe the old board.
  if (spent() || hasWord(board, referee)) return {.taken = true, .falls = std::move(falls)};
  deal();
  return {.taken = true, .dealt = true};
}

phrase::Tile Rules::draw() { return {getLetteren(random), random.below(colorCount)}; }

void Rules::deal() {
  board = dealBoard(
      grid, [this] { return draw(); }, referee, leastWords);
}

Record::Entries Rules::saved() const {
  // A score of 0 is saved as 1, because load takes 0 to mean that no game waits.
  return {{"savedgame", state(comboR)}, {"savedlimit", left}, {"savedscore", std::max(score.value(), 1)}};
}

bool Rules::load(const Record& record) {
  if (record.number("savedscore") == 0) return false;
  const auto combo = restore(
      record["savedgame"], record["savedlimit"], [](const Board& saved) { return isFull(saved, colorCount); },
      longestWord);
  comboR = combo.value_or(comboR);
  return combo.has_value();
}

}  // namespace verbolina::g3
