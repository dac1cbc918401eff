/*
 * Splits the word list once, on the first call; joining the lines with a space keeps words at line
 * ends apart.
 */
#include "search/lists/common_words.h"

#include "common/text.h"

namespace verbolina {

std::string_view searchListData(std::string_view name);

const std::vector<std::string>& czechWords() {
  static const auto words = split(joined(dataLines(searchListData("common_words.txt")), " "), ' ');
  return words;
}

}  // namespace verbolina
