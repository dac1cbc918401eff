#pragma once

#include <algorithm>
#include <array>

#include "common/record.h"
#include "search/board/puzzle.h"
#include "search/lists/categories.h"

namespace verbolina::g14 {

// A mode is a stretch of the themed levels.
struct Mode {
  int first, last;

  constexpr int maxLevels() const { return last - first + 1; }
  constexpr int within(int level) const { return level - first + 1; }
  // "3/40"
  std::string progress(int level) const;
};

inline constexpr std::array<Mode, 4> modes{{{1, 120}, {1, 40}, {41, 80}, {81, 120}}};

// The last completed level of a mode, and the score after it.
struct SavedGame {
  int level, score;

  // Nothing for [0, 0], and for whatever the mode cannot have stored.
  static std::optional<SavedGame> read(const Value& stored, Mode mode);
  Value stored() const { return Value::List{level, score}; }
};

inline constexpr int levelPoints = 50;
inline constexpr int startingBonus = 100, wordBonus = 25, hintCost = 15;

// One level in play.
class Level {
 public:
  Level(int number, Random& random);

  // How many letters of each word the player is told.
  int lettersGiven() const;
  int bonus() const { return limit; }
  int hintsLeft() const { return hints_nr; }

  void countDown() { pay(1); }
  void rewardWord() { limit += wordBonus; }
  // Where the last remaining word begins, if a hint can be had.
  std::optional<search::GridPoint> takeHint();

  const ThemedLevel theme;
  search::Puzzle puzzle;

 private:
  void pay(int points) { limit = std::max(limit - points, 0); }

  int limit = startingBonus;
  int hints_nr;
};

}  // namespace verbolina::g14
