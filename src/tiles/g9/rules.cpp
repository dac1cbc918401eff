/*
 * Deals the rack and decides what a word is worth. submit() is the one place that changes score,
 * clock and word list, and it leaves them alone unless judge() finds the word fresh.
 */
#include "tiles/g9/rules.h"

#include <algorithm>

#include "kit/check_word.h"

namespace verbolina::g9 {

Rack randomletters(Random& random) {
  for (Rack rack;;) {
    for (Letter& letter : rack) letter = getLetteren(random);
    const auto vowels = std::count_if(rack.begin(), rack.end(), jeSamohl);
    // Any other deal is thrown away whole and drawn again.
    if (vowels == 3 || vowels == 4) return rack;
  }
}

int comboCount(Word word) {
  // An empty word gives 0: the lambda never runs, so word[0] isn't touched.
  return static_cast<int>(
      std::count_if(word.begin(), word.end(), [&](int tile) { return groups[tile] == groups[word[0]]; }));
}

std::string Rules::spelled(Word word) const {
  std::string text;
  for (const int tile : word) text += letters[tile];
  return text;
}

int Rules::wordScore(Word word) const {
  int value = 0, position = 0;
  // Letters worth 1, 3 and 1 give (1 + 2) + (3 + 4) + (1 + 6) = 17.
  for (const int tile : word) value += getPoints(letters[tile]) + 2 * ++position;
  return value;
}

Verdict Rules::judge(Word word) const {
  const std::string text = spelled(word);
  if (a_words.contains(text)) return Verdict::repeated;
  return checkWord(words, text) ? Verdict::fresh : Verdict::invalid;
}

std::optional<int> Rules::submit(Word word) {
  constexpr int secondsGained = 3;
  if (judge(word) != Verdict::fresh) return std::nullopt;
  const int points = wordScore(word) * comboCount(word);
  a_words.addWord(spelled(word), points);
  score += points;
  limit += secondsGained;
  return points;
}

}  // namespace verbolina::g9
