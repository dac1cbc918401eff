/*
 * Keeps the words in the order found and searches them one by one; a repeated word is ignored,
 * even if it would now score more.
 */
#include "kit/found_words.h"

#include <algorithm>

namespace verbolina {

void FoundWords::addWord(const std::string& word, int points, int multiplier) {
  if (!contains(word)) rows.push_back({points, word, multiplier});
}

bool FoundWords::contains(const std::string& word) const {
  return std::any_of(rows.begin(), rows.end(), [&](const FoundWord& row) { return row.word == word; });
}

std::vector<FoundWord> FoundWords::newSort() const {
  std::vector<FoundWord> sorted = rows;
  // Stable, so words with equal points stay in the order in which they were found.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.points > b.points; });
  return sorted;
}

}  // namespace verbolina
