#pragma once

#include <string_view>

#include "common/word_list.h"

namespace verbolina {

// The dictionary holds no word outside these lengths.
inline constexpr int shortestWord = 3;
inline constexpr int longestWord = 12;

// Whether the word has at least three letters and the list holds it all in lower or all in upper case.
bool checkWord(const WordList& words, std::string_view word);

}  // namespace verbolina
