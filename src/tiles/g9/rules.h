#pragma once

#include <array>
#include <span>

#include "common/word_list.h"
#include "kit/found_words.h"
#include "kit/letters.h"

namespace verbolina::g9 {

inline constexpr int tileCount = 11;
inline constexpr int slotCount = 8;
// A tile's group never changes; it travels with the tile through shuffles.
inline constexpr std::array<int, tileCount> groups{1, 2, 3, 1, 2, 3, 1, 3, 1, 2, 3};

using Rack = std::array<Letter, tileCount>;
// The indices of a word's tiles, in order.
using Word = std::span<const int>;

// A tile's value: the letter's, by the table that all letter games share.
inline int getPoints(std::string_view letter) { return getPointsen(letter); }

// Eleven letters with three or four vowels.
Rack randomletters(Random& random);

// How many of the word's tiles are in the group of its first.
int comboCount(Word word);

enum class Verdict { invalid, fresh, repeated };

struct Rules {
  const WordList& words;
  Rack letters;
  FoundWords a_words;
  int score = 0;
  int limit = 75;

  std::string spelled(Word word) const;
  // Before the group multiplier.
  int wordScore(Word word) const;
  Verdict judge(Word word) const;
  // The points, if the word scores.
  std::optional<int> submit(Word word);
  // One second of the clock. Gives whether the time is up.
  bool tick() { return --limit <= 0; }
};

}  // namespace verbolina::g9
