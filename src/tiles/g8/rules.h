#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/word_list.h"
#include "kit/letters.h"

namespace verbolina::g8 {

inline constexpr int columnCount = 8;
inline constexpr int colourCount = 4;
// The bonus for each card left, and for each `secondsPerBonus` begun.
inline constexpr int bonusStep = 15;
inline constexpr int secondsPerBonus = 5;

struct Mode {
  // What clearing a board leads to.
  enum class Then { nextLevel, nextBoard, end };

  int depth, depthPerLevel;  // the face-down cards of a column
  int seconds;               // 0: no clock
  Then then;
  bool tower = false;

  bool hasLevels() const { return then == Then::nextLevel; }
  bool relax() const { return seconds == 0; }
};

inline constexpr std::array<Mode, 4> modes{{
    {4, 2, 150, Mode::Then::nextLevel},
    {4, 2, 0, Mode::Then::nextLevel},
    {6, 0, 120, Mode::Then::nextBoard},
    {19, 0, 0, Mode::Then::end, /*tower=*/true},
}};

// By difficulty, from 1.
constexpr int columnsToEmpty(int difficulty) { return std::array{1, 3, 4}.at(difficulty - 1); }

struct Card {
  Letter letter;
  int colour = 1;  // from 1
};

struct Pile {
  Card top;
  int removed = 0;
};

// Eight letters with two or three vowels.
std::array<Letter, columnCount> initFirstLetters(Random& random);
// Letters for `count` new cards that bring the face-up vowels to two or three, where that is possible.
std::vector<Letter> balancedLetters(Random& random, int vowelsStaying, int count);
// The dictionary's test, less a few rude words.
bool allowsWord(const WordList& words, std::string_view word);

// One deal of the eight columns, which are counted from 0.
class Rules {
 public:
  Rules(const WordList& words, Random& random, const Mode& mode, int level, int difficulty);

  int cardsIn(int column) const { return kolik + 1 - piles[column].removed; }
  int cardsLeft() const;
  bool won() const { return diff == 0; }

  bool isSelected(int column) const;
  // Adds the column's top card to the word, or takes it out.
  void toggle(int column);
  std::string word() const;
  int comboCount() const;
  // Nothing unless the word is valid.
  std::optional<int> value() const;

  // Takes the word's cards off the table, and gives the columns in which a new card has turned up.
  std::vector<int> useWord();
  // The joker.
  void randomletters();
  // Takes the highest layer of cards off the table, and gives their points.
  int takeLayer();

  const int kolik;  // the cards beneath a column's first
  int diff;         // the columns still to be emptied
  int jokers = 2;
  std::array<Pile, columnCount> piles;
  std::vector<int> selected;

 private:
  Card turnedUp(Letter letter) { return {std::move(letter), 1 + random.below(colourCount)}; }
  void prepareTower();

  const WordList& words;
  Random& random;
};

}  // namespace verbolina::g8
