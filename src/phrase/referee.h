#pragma once

#include <set>
#include <string>

#include "common/word_list.h"
#include "kit/check_word.h"

namespace verbolina::phrase {

enum class Verdict { tooShort, tooLong, unknown, repeated, valid };

// Says which words can still score in one game. Words are in capitals, the dictionary in lower case.
struct Referee {
  const WordList& dictionary;
  int shortest = shortestWord;
  int longest = longestWord;
  std::set<std::string> used;

  Verdict judge(const std::string& word) const;
  // True for a valid word, which then counts as used.
  bool accept(const std::string& word);
};

}  // namespace verbolina::phrase
