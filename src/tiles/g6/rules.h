#pragma once

#include <array>
#include <vector>

#include "common/word_list.h"
#include "kit/found_words.h"
#include "kit/letters.h"

namespace verbolina::g6 {

inline constexpr int numCols = 7, numRows = 7;
inline constexpr int colourCount = 4;
inline constexpr int smallestGroup = 3;
inline constexpr int longestChoice = 10;

struct Mode {
  enum class Limit { words, seconds, none };

  Limit limit;
  int amount = 0;
};

inline constexpr std::array<Mode, 3> modes{
    {{Mode::Limit::words, 25}, {Mode::Limit::seconds, 180}, {Mode::Limit::none}}};

// Row 0 is the top one.
struct Slot {
  int col, row;

  bool operator==(const Slot&) const = default;
};

struct Block {
  int type = 0;  // the colour from 1, or 0 for a letter tile
  Letter letter;

  bool taken() const { return type == 0; }
};

template <class T>
using Grid = std::array<std::array<T, numRows>, numCols>;

// A tile has left `from`, the blocks above it have moved down, and a new block of this colour tops the
// column.
struct Refill {
  Slot from;
  int type;
};

class Rules {
 public:
  Rules(const WordList& words, Random& random);

  const Block& at(Slot slot) const { return blocks[slot.col][slot.row]; }
  int score() const { return pointsBlocks + pointsLetters; }

  // The coloured block and all that it reaches through neighbours of its colour.
  std::vector<Slot> testBlock(Slot start) const;
  bool hasGroup() const;
  // Offers a joker while no group is left, and withdraws it once there is one.
  void checkForGameOver() { jokerOffered = jokers > 0 && !hasGroup(); }
  // Turns a group into letter tiles and gives its points; 0 when it is refused.
  int take(const std::vector<Slot>& group);

  bool isChosen(Slot slot) const;
  std::string word() const;
  int wordScore() const;
  bool checkWord() const;
  // Scores the word and replaces its tiles, one after the other.
  std::vector<Refill> removeLetters();

  Grid<Block> blocks;
  std::vector<Slot> a_letters;
  int pointsBlocks = 0, pointsLetters = 0;
  int jokers = 3;
  bool jokerOffered = false;
  FoundWords foundWords;
  int totalWords = 0;

 private:
  Block newBlock() { return {1 + random.below(colourCount)}; }
  void gather(Slot slot, int type, std::vector<Slot>& group) const;

  const WordList& words;
  Random& random;
};

}  // namespace verbolina::g6
