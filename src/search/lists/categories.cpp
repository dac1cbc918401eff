/*
 * Reads the themed word lists once and turns level numbers into a category and a difficulty.
 * themedLevel() goes through category(), whose first call reads the data; the lists then stay in
 * memory, so the references handed out remain valid.
 */
#include "search/lists/categories.h"

#include <algorithm>
#include <stdexcept>

#include "common/text.h"

namespace verbolina {

std::string_view searchListData(std::string_view name);

namespace {

std::vector<CategoryWordList> readCategories() {
  std::vector<CategoryWordList> lists;
  for (const std::string& line : dataLines(searchListData("categories.txt"))) {
    if (line.starts_with('[')) {
      // "[Ovoce]" has its closing bracket at 6, so substr(1, 5) gives "Ovoce".
      lists.push_back({.title = line.substr(1, line.find(']') - 1)});
      continue;
    }
    // back() below needs at least one list.
    if (lists.empty()) throw std::runtime_error("categories.txt has words before its first title");
    for (const std::string& word : split(line, ' ')) lists.back().words.push_back(word);
  }
  return lists;
}

}  // namespace

std::vector<std::string> CategoryWordList::distinctWords(int shortest, int longest) const {
  std::vector<std::string> distinct;
  for (const std::string& word : words) {
    const int length = letterCount(word);
    const bool seen = std::find(distinct.begin(), distinct.end(), word) != distinct.end();
    if (length >= shortest && length <= longest && !seen) distinct.push_back(word);
  }
  return distinct;
}

const CategoryWordList& category(int number) {
  static const std::vector<CategoryWordList> lists = readCategories();
  // Number 0 turns into a huge index, so at() throws for it too.
  return lists.at(number - 1);
}

std::string_view difficultyName(LevelDifficulty difficulty) {
  constexpr std::string_view names[] = {"LEHKÉ", "MEDIUM", "TĚŽKÉ"};
  return names[static_cast<int>(difficulty)];
}

ThemedLevel themedLevel(int level) {
  if (level < 1 || level > themedLevelCount) throw std::out_of_range("no level " + std::to_string(level));
  // Level 41 has index 40: category 40 % 40 + 1 = 1, difficulty 40 / 40 = 1, which is medium.
  const int index = level - 1;
  return {category(index % categoryCount + 1), static_cast<LevelDifficulty>(index / categoryCount)};
}

}  // namespace verbolina
