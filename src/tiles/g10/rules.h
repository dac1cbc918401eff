#pragma once

#include <array>
#include <cstdlib>

#include "common/word_list.h"
#include "kit/found_words.h"
#include "kit/letters.h"

namespace verbolina::g10 {

inline constexpr int columns = 7, rows = 11;
inline constexpr int tileCount = columns * rows;
inline constexpr int cageSide = 3;

// Tiles are numbered column by column, and within a column from the top.
constexpr int tileAt(int column, int row) { return column * rows + row; }
constexpr int columnOf(int tile) { return tile / rows; }
constexpr int rowOf(int tile) { return tile % rows; }
// A game begins with three cells empty in the middle of the middle column.
constexpr bool emptyAtStart(int column, int row) {
  return column == columns / 2 && std::abs(row - rows / 2) <= 1;
}

// Its tiles, in the order of their numbers.
using Cage = std::array<int, cageSide * cageSide>;
// Centred on the tile as far as the board's edges allow.
Cage cageAround(int tile);

// What a word gains with its letter at this position, counted from 1: nothing up to the third.
constexpr int letterBonus(int position) { return position > 3 ? 10 * (position - 2) : 0; }

struct Cell {
  Letter letter;
  bool gone = false;
};

class Rules {
 public:
  enum class Tap { locked, added, cleared, released };

  struct Scored {
    int points;
    std::vector<int> tiles;  // each is now gone, or has a new letter
  };

  // `retez` is the length from which a word's tiles are renewed rather than lost.
  Rules(const WordList& words, Random& random, int retez);

  // Moves the cage, unless it is locked.
  void aim(std::optional<int> tile);
  Tap press(int tile);
  std::optional<Scored> submit();

  const std::optional<Cage>& cage() const { return caged; }
  bool locked() const { return chosen; }
  bool inCage(int tile) const;
  bool used(int tile) const;
  int wordLength() const { return static_cast<int>(typed.size()); }
  std::string word() const;
  int tempScore() const;
  bool checkRes() const;
  int tilesLeft() const;

  std::array<Cell, tileCount> arr_letters;
  int score = 0;
  int wordCount = 0;
  FoundWord best{0, ""};

 private:
  void release();

  const WordList& words;
  Random& random;
  int retez;
  std::optional<Cage> caged;
  bool chosen = false;
  std::vector<int> typed;
};

}  // namespace verbolina::g10
