/*
 * Checks a word's length, then the dictionary, then earlier use, and stops at the first objection.
 * The length is counted in letters, not bytes.
 */
#include "phrase/referee.h"

#include "common/text.h"

namespace verbolina::phrase {

Verdict Referee::judge(const std::string& word) const {
  const int length = letterCount(word);
  if (length < shortest) return Verdict::tooShort;
  if (length > longest) return Verdict::tooLong;
  if (!checkWord(dictionary, word)) return Verdict::unknown;
  return used.contains(word) ? Verdict::repeated : Verdict::valid;
}

bool Referee::accept(const std::string& word) {
  // A refused word is not recorded, so only valid words ever become repeated.
  return judge(word) == Verdict::valid && used.insert(word).second;
}

}  // namespace verbolina::phrase
