/*
 * Holds the rules of the ring game on top of a common round: when a new ring is dealt, what a word
 * earns beyond its value, and how a game is stored. Both a fifth word and a spare ring end in
 * deal, which starts the word count over.
 */
#include "phrase/g1/rules.h"

#include "phrase/deal.h"

namespace verbolina::g1 {
namespace {

using namespace phrase;

// For mode 3, "score_" gives "plomvik_score_3", so each mode has a save of its own.
std::string key(const std::string& what, int mode) { return "plomvik_" + what + std::to_string(mode); }

}  // namespace

Rules::Rules(const WordList& dictionary, Random& random, const Terms& terms, bool winsTime)
    : Round(dictionary, terms, Board(ringGrid)), random(random), winsTime(winsTime) {
  // The round begins with a board of holes; this fills it once the referee exists.
  deal();
}

int Rules::multiplier(const Path& path) const { return std::ssize(path) == board.cells() ? 2 : 1; }

Aftermath Rules::afterWord(const Path& path) {
  // A word of five letters adds 3, one of two letters nothing.
  if (winsTime) left += static_cast<int>(path.size()) - 2;
  if (--wordslimit > 0) return {};
  deal();
  return {.dealt = true};
}

bool Rules::changeRing() {
  if (ringsLeft == 0) return false;
  --ringsLeft;
  deal();
  return true;
}

void Rules::deal() {
  board = dealRing(random, referee);
  wordslimit = wordsPerRing;
}

Record::Entries Rules::saved(int mode) const {
  return {{key("", mode), state(ringsLeft)},
          {key("limit_", mode), left},
          {key("score_", mode), score.value()},
          {key("wordslimit_", mode), wordslimit}};
}

// Zero points are enough to cancel a save, since load looks at them first; the other keys may
// stay.
Record::Entries Rules::unsaved(int mode) { return {{key("score_", mode), 0}}; }

bool Rules::load(const Record& record, int mode) {
  const auto words = record[key("wordslimit_", mode)].number(1, wordsPerRing);
  if (record.number(key("score_", mode)) == 0 || !words) return false;
  const auto rings = restore(
      record[key("", mode)], record[key("limit_", mode)], [](const Board& ring) { return isFull(ring); },
      spareRings);
  if (!rings) return false;
  // Set only after the ring and the limit have been restored, so that a refused save leaves both
  // counts as they were.
  ringsLeft = *rings;
  wordslimit = *words;
  return true;
}

}  // namespace verbolina::g1
