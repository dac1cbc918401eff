/*
 * Deals the board's letters and keeps one game's state: the cage, the word being typed and the
 * score. The first press locks the cage, later ones build the word inside it, and submit() scores
 * a valid word and lets the cage go. The typed tiles are held in the order of the word.
 */
#include "tiles/g10/rules.h"

#include <algorithm>

#include "kit/check_word.h"

namespace verbolina::g10 {

Cage cageAround(int tile) {
  const int left = std::clamp(columnOf(tile) - 1, 0, columns - cageSide);
  const int top = std::clamp(rowOf(tile) - 1, 0, rows - cageSide);
  Cage cage;
  // Going down one column before the next keeps the numbers ascending: a cage around tile 0 holds
  // 0, 1, 2, 11, 12, 13, 22, 23, 24.
  for (int i = 0; i < std::ssize(cage); ++i) cage[i] = tileAt(left + i / cageSide, top + i % cageSide);
  return cage;
}

Rules::Rules(const WordList& words, Random& random, int retez) : words(words), random(random), retez(retez) {
  for (int tile = 0; tile < tileCount; ++tile) {
    arr_letters[tile].letter = getLetteren(random);
    arr_letters[tile].gone = emptyAtStart(columnOf(tile), rowOf(tile));
  }
}

void Rules::aim(std::optional<int> tile) {
  if (!chosen) caged = tile ? std::optional(cageAround(*tile)) : std::nullopt;
}

Rules::Tap Rules::press(int tile) {
  if (!chosen) {
    // The tile of this first press is not typed. aim() must come before chosen is set, because it
    // does nothing on a locked cage.
    aim(tile);
    chosen = true;
    return Tap::locked;
  }
  if (!inCage(tile)) {
    release();
    return Tap::released;
  }
  if (used(tile)) {
    typed.clear();
    return Tap::cleared;
  }
  typed.push_back(tile);
  return Tap::added;
}

std::optional<Rules::Scored> Rules::submit() {
  if (!checkRes()) return std::nullopt;
  // Taken before the loop below, because renewed letters would change both the points and word().
  const Scored scored{tempScore(), typed};
  score += scored.points;
  ++wordCount;
  if (scored.points > best.points) best = {scored.points, word()};
  for (const int tile : typed) {
    // With a retez of 10 the tiles are lost every time: a cage holds nine, and each can be typed
    // once.
    if (wordLength() < retez)
      arr_letters[tile].gone = true;
    else
      arr_letters[tile].letter = getLetteren(random);
  }
  release();
  return scored;
}

void Rules::release() {
  typed.clear();
  caged.reset();
  chosen = false;
}

bool Rules::inCage(int tile) const { return caged && std::count(caged->begin(), caged->end(), tile) > 0; }

bool Rules::used(int tile) const { return std::count(typed.begin(), typed.end(), tile) > 0; }

std::string Rules::word() const {
  std::string text;
  for (const int tile : typed) text += arr_letters[tile].letter;
  return text;
}

int Rules::tempScore() const {
  int value = 0, position = 0;
  // Four letters gain 20 on top of their values, five gain 20 + 30 = 50.
  for (const int tile : typed) value += getPointsen(arr_letters[tile].letter) + letterBonus(++position);
  return value;
}

bool Rules::checkRes() const { return checkWord(words, word()); }

int Rules::tilesLeft() const {
  return static_cast<int>(
      std::count_if(arr_letters.begin(), arr_letters.end(), [](const Cell& cell) { return !cell.gone; }));
}

}  // namespace verbolina::g10
