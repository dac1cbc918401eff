#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/random.h"

namespace verbolina::search {

struct GridPoint {
  int x, y;  // column and row

  friend constexpr bool operator==(GridPoint, GridPoint) = default;
};

// Whether the two share a row, a column or a diagonal.
bool isValidRange(GridPoint start, GridPoint end);

struct PuzzleRules {
  int puzzleSize, puzzleSizeY;  // columns and rows
  int wordLimit;
  int attempts = 1500;
  bool filler = true;  // otherwise the cells that no word uses stay blank
  bool reversedCounts = false;
};

struct Placement {
  std::string word;
  GridPoint first;
};

// A straight run of cells, and the letters that it spells.
struct Selection {
  std::vector<GridPoint> cells;
  std::string letters;
};

// Words hidden in a grid of letters, in any of the eight directions.
class Puzzle {
 public:
  // Hides words of the pool until the limit is reached or the attempts are spent.
  Puzzle(PuzzleRules rules, std::vector<std::string> wordList, Random& random);
  // A grid that is given row by row, with a space for a blank cell.
  Puzzle(const std::vector<std::string>& rows, std::vector<Placement> words, bool reversedCounts = false);

  int columns() const { return rules.puzzleSize; }
  int rows() const { return rules.puzzleSizeY; }
  // Empty for a blank cell.
  std::string letter(GridPoint at) const;

  // Every hidden word, and those still to be found; both in the order of their placement.
  const std::vector<Placement>& placed() const { return hints; }
  const std::vector<Placement>& remaining() const { return usedWords; }
  int numFound() const { return static_cast<int>(hints.size() - usedWords.size()); }

  // Of a straight run. It ends before the first blank cell.
  Selection getSelectedWord(GridPoint start, GridPoint end) const;
  // The first remaining word that the letters spell, wherever on the grid they were read.
  std::optional<std::string> match(const std::string& letters) const;
  // The same, and the word counts as found.
  std::optional<std::string> checkWord(const std::string& letters);

 private:
  void placeLetters(std::vector<std::string> wordList, Random& random);
  bool place(const std::string& word, GridPoint first, GridPoint step);
  int index(GridPoint at) const { return at.y * columns() + at.x; }

  PuzzleRules rules;
  std::u32string grid;
  std::vector<Placement> hints, usedWords;
};

// The common words of 3 to 7 letters, each once: all of them, or a random choice of `most`.
std::vector<std::string> commonPool(Random& random, std::size_t most = SIZE_MAX);

}  // namespace verbolina::search
