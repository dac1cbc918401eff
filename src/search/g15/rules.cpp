/*
 * Does the arithmetic of a game without drawing anything. A word is dealt, then solved or skipped;
 * both end in finishWord, which locks the word and moves the deck on for the next deal.
 */
#include "search/g15/rules.h"

#include <algorithm>

#include "common/record.h"
#include "common/text.h"

namespace verbolina::g15 {

void Rules::resume(const Progress& saved) {
  score = saved.score;
  maxHints = saved.hints;
  skips = saved.skips;
  handOff = ScoreHandOff(saved.handed);
  // A resumed level starts over, with all its words still to solve.
  if (mode.levels)
    target = level = saved.uroven;
  else
    found = saved.uroven;
}

void Rules::deal() {
  guessing_word = deck.randomletters();
  currentHint = 0;
  bonus = 0;
  allow = true;
}

std::optional<int> Rules::useHint() {
  if (currentHint == letterCount(guessing_word)) return std::nullopt;
  --maxHints;
  gain(-hintCost);
  return currentHint++;
}

void Rules::skip() {
  --skips;
  finishWord(-skipCost);
}

int Rules::solve() {
  const int points = wordPoints + letterCount(guessing_word);
  finishWord(points);
  if (mode.levels) --target;
  return points;
}

// From 10 seconds, three calls leave 6, 2 and 0; the last returns false but still pays its 2
// points.
bool Rules::countBonus() {
  constexpr int points = 2, seconds = 4;
  gain(points);
  bonus += points;
  const bool more = limit >= seconds;
  limit = std::max(limit - seconds, 0);
  return more;
}

// A cost above the score stops at 0: skipping with 10 points leaves 0.
void Rules::gain(int points) { score = std::clamp(score + points, 0, maxNumber); }

void Rules::finishWord(int points) {
  allow = false;
  ++found;
  gain(points);
  deck.advance();
}

}  // namespace verbolina::g15
