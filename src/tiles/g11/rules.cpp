/*
 * Keeps one game of building words from a board of letter tiles. Taps gather tile indices in
 * `typed`, and word, combo, value and verdict are worked out afresh from that list. Scoring a word
 * wears its tiles down in a mode with levels; deal then lays the next board while score and found
 * words carry on.
 */
#include "tiles/g11/rules.h"

#include <algorithm>

#include "kit/check_word.h"

namespace verbolina::g11 {
namespace {

constexpr int hueCount = 4;
constexpr std::size_t maxLetters = 10;
constexpr int pointsPerSecond = 10;
constexpr int goneTileSeconds = 2;
constexpr int refreshSeconds = 5;

}  // namespace

void Rules::deal() {
  for (Cell& cell : letters) {
    cell = {getLetteren(random)};
    cell.hue = static_cast<Hue>(1 + random.below(hueCount));
  }
  eraseAll();
  limit = origLimit;
}

// The last tile is tested before the others: it is in the word too, so a second tap on it would
// otherwise be refused instead of taken back.
Rules::Tap Rules::typeLetter(int tile) {
  if (typed.size() >= maxLetters || letters[tile].gone) return Tap::ignored;
  if (!typed.empty() && typed.back() == tile) {
    erase();
    return Tap::takenBack;
  }
  withheld = inWord(tile);
  if (withheld) return Tap::refused;
  typed.push_back(tile);
  return Tap::added;
}

bool Rules::erase() {
  if (typed.empty()) return false;
  typed.pop_back();
  withheld = false;
  return true;
}

bool Rules::eraseAll() {
  const bool any = !typed.empty();
  typed.clear();
  return any;
}

bool Rules::inWord(int tile) const { return std::find(typed.begin(), typed.end(), tile) != typed.end(); }

std::string Rules::word() const {
  std::string text;
  for (const int tile : typed) text += letters[tile].letter;
  return text;
}

int Rules::combo() const {
  if (typed.empty()) return 1;
  const Hue first = letters[typed.front()].hue;
  if (first == Hue::dead) return 1;
  return static_cast<int>(
      std::count_if(typed.begin(), typed.end(), [&](int tile) { return letters[tile].hue == first; }));
}

int Rules::value() const {
  int sum = 0;
  for (const int tile : typed) sum += getPointsen(letters[tile].letter);
  return sum * combo();
}

Verdict Rules::verdict() const {
  if (withheld || !checkWord(words, word())) return Verdict::invalid;
  return a_words.contains(word()) ? Verdict::repeated : Verdict::fresh;
}

// Points and added seconds are taken before the tiles wear, since wearing turns their hue to dead
// and would drop the combo to 1.
Rules::Scored Rules::submitWord() {
  Scored scored{value()};
  score += scored.points;
  a_words.addWord(word(), scored.points);
  if (mode.comboAddsTime && combo() > 1) limit += combo();
  if (mode.levels)
    for (const int tile : typed) wear(letters[tile]);
  eraseAll();
  if (mode.levels && cleared()) {
    scored.cleared = true;
    // With 30 seconds left this is 300 points.
    scored.timeBonus = limit * pointsPerSecond;
    score += scored.timeBonus;
  }
  return scored;
}

// The first use turns a tile dead, the second makes it gone. A gone tile takes 2 seconds off the
// clock of the next deal (120 becomes 118), not off the running one.
void Rules::wear(Cell& cell) {
  cell.gone = cell.hue == Hue::dead;
  cell.hue = Hue::dead;
  if (cell.gone) origLimit = std::max(origLimit - goneTileSeconds, 0);
}

bool Rules::cleared() const {
  return std::all_of(letters.begin(), letters.end(), [](const Cell& cell) { return cell.hue == Hue::dead; });
}

void Rules::refresh() {
  eraseAll();
  for (Cell& cell : letters) cell.letter = getLetteren(random);
  --ref;
  limit -= refreshSeconds;
}

}  // namespace verbolina::g11
