/*
 * Holds the board, the chosen letters, the jokers and the scores of one game, and knows nothing of
 * clips. A group goes from testBlock() to take(), which leaves letter tiles; the caller collects
 * such tiles in a_letters, and removeLetters() scores them and drops new blocks in.
 */
#include "tiles/g6/rules.h"

#include <algorithm>

#include "kit/check_word.h"

namespace verbolina::g6 {
namespace {

bool holds(const std::vector<Slot>& slots, Slot slot) {
  return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

}  // namespace

// No joker is offered before the first move, so a board without a group could never be played.
Rules::Rules(const WordList& words, Random& random) : words(words), random(random) {
  // A fresh board consists of letter tiles, type 0, which form no group, so the loop fills it at
  // least once and repeats until a group exists.
  while (!hasGroup())
    for (auto& column : blocks)
      for (Block& block : column) block = newBlock();
}

void Rules::gather(Slot slot, int type, std::vector<Slot>& group) const {
  const auto [col, row] = slot;
  if (col < 0 || col >= numCols || row < 0 || row >= numRows) return;
  // Leaving out slots already in the group ends the recursion; without it two neighbours would
  // call each other forever.
  if (at(slot).type != type || holds(group, slot)) return;
  group.push_back(slot);
  for (const Slot next : {Slot{col + 1, row}, {col - 1, row}, {col, row + 1}, {col, row - 1}})
    gather(next, type, group);
}

std::vector<Slot> Rules::testBlock(Slot start) const {
  std::vector<Slot> group;
  if (!at(start).taken()) gather(start, at(start).type, group);
  return group;
}

bool Rules::hasGroup() const {
  for (int col = 0; col < numCols; ++col)
    for (int row = 0; row < numRows; ++row)
      if (testBlock({col, row}).size() >= smallestGroup) return true;
  return false;
}

int Rules::take(const std::vector<Slot>& group) {
  const int size = static_cast<int>(group.size());
  if (size < smallestGroup && !jokerOffered) return 0;
  // While a joker is offered, a take costs one whatever the size. From 3 jokers the offer stands
  // at 2 and 1 left and ends at 0.
  if (jokerOffered) jokerOffered = --jokers > 0;
  for (const Slot slot : group) blocks[slot.col][slot.row] = {0, getLetteren(random)};
  pointsBlocks += size * size;
  return size * size;
}

bool Rules::isChosen(Slot slot) const { return holds(a_letters, slot); }

std::string Rules::word() const {
  std::string text;
  for (const Slot slot : a_letters) text += at(slot).letter;
  return text;
}

int Rules::wordScore() const {
  int value = 0, position = 0;
  // Places count from 1, so order matters: values 1, 2, 3 give 1 + 4 + 9 = 14, but 3, 2, 1 give 3
  // + 4 + 3 = 10.
  for (const Slot slot : a_letters) value += getPointsen(at(slot).letter) * ++position;
  return value;
}

bool Rules::checkWord() const { return verbolina::checkWord(words, word()); }

std::vector<Refill> Rules::removeLetters() {
  pointsLetters += wordScore();
  foundWords.addWord(word(), wordScore());
  ++totalWords;

  std::vector<Refill> refills;
  // The copy holds the row a tile has at its turn: with rows 4 and 1 of one column chosen in that
  // order, the second is removed from row 2.
  for (const Slot tile : a_letters) {
    auto& column = blocks[tile.col];
    // Brings the tile to the top and moves those above it down by one: a, b, X, d becomes X, a, b,
    // d. The new block then overwrites X.
    std::rotate(column.begin(), column.begin() + tile.row, column.begin() + tile.row + 1);
    column.front() = newBlock();
    refills.push_back({tile, column.front().type});
    // The word's other tiles fall with their column.
    for (Slot& other : a_letters) other.row += other.col == tile.col && other.row < tile.row;
  }
  a_letters.clear();
  checkForGameOver();
  return refills;
}

}  // namespace verbolina::g6
