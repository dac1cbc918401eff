/*
 * Holds one game's puzzle, score and found cells. Play calls countDown() each second and
 * markAsFound() for each found word.
 */
#pragma once

#include <algorithm>

#include "search/board/puzzle.h"

namespace verbolina::g7 {

inline constexpr search::PuzzleRules boardRules{
    .puzzleSize = 9, .puzzleSizeY = 13, .wordLimit = 20, .attempts = 3000, .filler = false};

struct Rules {
  explicit Rules(Random& random) : puzzle(boardRules, search::commonPool(random), random) {}

  void countDown() { score = std::max(score - 1, 0); }
  // Cells shared by crossing words are stored twice, which isFound() allows for by testing for
  // more than zero.
  void markAsFound(const search::Selection& run) {
    found.insert(found.end(), run.cells.begin(), run.cells.end());
  }
  bool isFound(search::GridPoint at) const { return std::count(found.begin(), found.end(), at) > 0; }

  search::Puzzle puzzle;
  std::vector<search::GridPoint> found;
  int score = 500;
};

}  // namespace verbolina::g7
