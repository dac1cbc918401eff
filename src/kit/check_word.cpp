/*
 * The case of the given word does not matter, but an entry in mixed case is never found.
 */
#include "kit/check_word.h"

#include "common/text.h"

namespace verbolina {

bool checkWord(const WordList& words, std::string_view word) {
  return letterCount(word) >= shortestWord && (words.contains(lower(word)) || words.contains(upper(word)));
}

}  // namespace verbolina
