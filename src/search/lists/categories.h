#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verbolina {

struct CategoryWordList {
  // As stored; upper-case it to show it.
  std::string title;
  // In capitals. A word may occur twice.
  std::vector<std::string> words;

  // Each word of these lengths once, in the list's order.
  std::vector<std::string> distinctWords(int shortest, int longest) const;
};

constexpr int categoryCount = 40;

// Categories count from 1; any other number throws.
const CategoryWordList& category(int number);

enum class LevelDifficulty { easy, medium, hard };

// "LEHKÉ", "MEDIUM" or "TĚŽKÉ".
std::string_view difficultyName(LevelDifficulty difficulty);

struct ThemedLevel {
  const CategoryWordList& list;
  LevelDifficulty difficulty;
};

// The levels run through all categories once at each difficulty.
constexpr int themedLevelCount = 3 * categoryCount;

// Levels count from 1; any other number throws.
ThemedLevel themedLevel(int level);

}  // namespace verbolina
