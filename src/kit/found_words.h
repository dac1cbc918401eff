#pragma once

#include <string>
#include <vector>

namespace verbolina {

struct FoundWord {
  int points;
  std::string word;
  int multiplier = 1;  // listed beside the points unless it is 1

  bool operator==(const FoundWord&) const = default;
};

// The distinct words of one game, each with the points of its first scoring.
class FoundWords {
 public:
  void addWord(const std::string& word, int points, int multiplier = 1);
  bool contains(const std::string& word) const;
  int count() const { return static_cast<int>(rows.size()); }

  // In the order in which they were found.
  const std::vector<FoundWord>& all() const { return rows; }
  // Most points first.
  std::vector<FoundWord> newSort() const;

 private:
  std::vector<FoundWord> rows;
};

}  // namespace verbolina
