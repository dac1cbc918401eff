/*
 * Holds the state of a deal and changes it without drawing anything. A column is a count of
 * removed cards and one known top card; letters beneath are drawn only when they turn up, which
 * lets useWord steer the number of vowels. The selection is a list of columns in the order of the
 * word, and word, comboCount and value are worked out from it on each call.
 */
#include "tiles/g8/rules.h"

#include <algorithm>

#include "common/text.h"
#include "kit/check_word.h"

namespace verbolina::g8 {
namespace {

constexpr std::string_view refusedAnywhere[] = {
    "shit",   "cunt",  "fuck",  "bitch",   "pissoff", "dick",    "asshole", "shag",
    "twat",   "boner", "dildo", "dumbass", "fatass",  "jackass", "jerkoff", "nigga",
    "nigger", "slut",  "wank",  "boong",   "gook",    "faggot"};
// Refused only as whole words, since they occur inside harmless ones such as "album" or "parse".
constexpr std::string_view refusedWhole[] = {"jerk", "ass", "arse", "bum"};

constexpr const char* refillVowels[] = {"A", "E", "I", "O", "U", "Á", "É", "Í", "Ú", "Ů", "Ě", "Ý"};

Letter consonant(Random& random) {
  for (;;)
    if (Letter letter = getLetteren(random); !jeSamohl(letter)) return letter;
}

}  // namespace

// Draws all eight again until the count fits, rather than patching single letters.
std::array<Letter, columnCount> initFirstLetters(Random& random) {
  for (std::array<Letter, columnCount> letters;;) {
    for (Letter& letter : letters) letter = getLetteren(random);
    const auto vowels = std::count_if(letters.begin(), letters.end(), jeSamohl);
    if (vowels == 2 || vowels == 3) return letters;
  }
}

std::vector<Letter> balancedLetters(Random& random, int vowelsStaying, int count) {
  // Aims at 2 or 3 vowels in all. With 1 staying and a target of 3, `missing` is 2, so four new
  // cards become two vowels and then two consonants. It may be 0 or negative, which gives
  // consonants only.
  const int missing = 2 + random.below(2) - vowelsStaying;
  std::vector<Letter> letters;
  for (int i = 0; i < count; ++i) {
    if (vowelsStaying > 3)
      letters.push_back(getLetteren(random));
    else
      letters.push_back(i < missing ? random.pick(refillVowels) : consonant(random));
  }
  return letters;
}

bool allowsWord(const WordList& words, std::string_view word) {
  // Both lists are in small letters, so the word must be too.
  const std::string small = lower(word);
  for (const std::string_view rude : refusedAnywhere)
    if (small.find(rude) != std::string::npos) return false;
  return std::count(std::begin(refusedWhole), std::end(refusedWhole), small) == 0 && checkWord(words, small);
}

Rules::Rules(const WordList& words, Random& random, const Mode& mode, int level, int difficulty)
    : kolik(mode.depth + mode.depthPerLevel * level),
      diff(columnsToEmpty(difficulty)),
      words(words),
      random(random) {
  const auto letters = initFirstLetters(random);
  for (int column = 0; column < columnCount; ++column) piles[column].top = turnedUp(letters[column]);
  if (mode.tower) prepareTower();
}

// Plays a made-up word to take one card from every other column, so that heights alternate between
// 20 and 19. The returned columns are not needed, as no table exists yet.
void Rules::prepareTower() {
  selected = {1, 3, 5, 7};
  useWord();
}

int Rules::cardsLeft() const {
  int cards = 0;
  for (int column = 0; column < columnCount; ++column) cards += cardsIn(column);
  return cards;
}

bool Rules::isSelected(int column) const { return std::count(selected.begin(), selected.end(), column) > 0; }

void Rules::toggle(int column) {
  // A card taken out and tapped again goes to the end of the word. An empty column is ignored.
  if (std::erase(selected, column) == 0 && cardsIn(column) > 0) selected.push_back(column);
}

std::string Rules::word() const {
  std::string text;
  for (const int column : selected) text += piles[column].top.letter;
  return text;
}

// The first card counts itself, so a word has at least 1. With no selection the test never runs
// and front() is not touched.
int Rules::comboCount() const {
  return static_cast<int>(std::count_if(selected.begin(), selected.end(), [this](int column) {
    return piles[column].top.colour == piles[selected.front()].top.colour;
  }));
}

std::optional<int> Rules::value() const {
  if (!allowsWord(words, word())) return std::nullopt;
  int currentScore = 0;
  for (const int column : selected) currentScore += getPointsen(piles[column].top.letter);
  // Letters worth 5 together, on three cards of which two share the first one's colour, give 5 × 2
  // × 3 = 30.
  return currentScore * comboCount() * static_cast<int>(selected.size());
}

std::vector<int> Rules::useWord() {
  int vowelsStaying = 0;
  // Counted before the word's cards go, while isSelected still knows them.
  for (int column = 0; column < columnCount; ++column)
    vowelsStaying += cardsIn(column) > 0 && !isSelected(column) && jeSamohl(piles[column].top.letter);

  std::vector<int> turning;
  for (const int column : selected) {
    ++piles[column].removed;
    // Keeps `diff` at 0 when one word empties more columns than were needed; below 0, won would
    // turn false again.
    if (won()) continue;
    if (cardsIn(column) == 0)
      --diff;
    else
      turning.push_back(column);
  }
  selected.clear();

  const auto letters = balancedLetters(random, vowelsStaying, static_cast<int>(turning.size()));
  for (std::size_t i = 0; i < turning.size(); ++i) piles[turning[i]].top = turnedUp(letters[i]);
  return turning;
}

void Rules::randomletters() {
  --jokers;
  selected.clear();
  const auto letters = initFirstLetters(random);
  // Empty columns get a letter too, but toggle refuses them.
  for (int column = 0; column < columnCount; ++column) piles[column].top = turnedUp(letters[column]);
}

int Rules::takeLayer() {
  // Starting at 1 keeps empty columns out. Columns of 3, 3 and 1 cards pay 30, 30 and 45 in three
  // calls, 15 for each of the 7 cards.
  int fullest = 1, points = 0;
  for (int column = 0; column < columnCount; ++column) fullest = std::max(fullest, cardsIn(column));
  for (int column = 0; column < columnCount; ++column) {
    if (cardsIn(column) < fullest) continue;
    ++piles[column].removed;
    points += bonusStep;
  }
  return points;
}

}  // namespace verbolina::g8
