#pragma once

#include "common/record.h"
#include "search/board/puzzle.h"

namespace verbolina::g16 {

struct Mode {
  bool pointsOn;
  const char* totalKey;  // in the record
  int board;             // of the leaderboard
};

// The number of the Czech word list, which also names the total and the board of the points mode.
inline constexpr int czechList = 8;
inline constexpr Mode pointsMode{true, "g8", czechList}, relaxMode{false, "relax", 99};

inline constexpr search::PuzzleRules boardRules{
    .puzzleSize = 9, .puzzleSizeY = 11, .wordLimit = 16, .reversedCounts = true};
inline constexpr int startingPoints = 1000;

struct Rules {
  Rules(Mode mode, Random& random)
      : mode(mode), puzzle(boardRules, search::commonPool(random, 250), random) {}

  // What the finished game adds to its mode's total.
  int gain() const { return mode.pointsOn ? limit : 1; }

  Mode mode;
  search::Puzzle puzzle;
  int limit = startingPoints;
};

// One of the player's choices of look: a number under a key of the record.
struct Setting {
  const char* key;
  int min, max, usual;

  int read(const Record& record) const { return record[key].number(min, max).value_or(usual); }
  // Stores the next choice; after the last comes the first.
  void step(Record& record) const { record.set(key, read(record) < max ? read(record) + 1 : min); }
};

inline constexpr Setting currentSize{"currentSize", 1, 3, 2};
inline constexpr Setting customColor{"customColor", 0, 0xFFFFFF, 0};
inline constexpr Setting boardStyle{"mrizka", 1, 3, 1};
inline constexpr Setting chosenBc{"chosenBc", 1, 14, 14};

}  // namespace verbolina::g16
