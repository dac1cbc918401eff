#pragma once

#include <array>

#include "common/word_list.h"
#include "kit/found_words.h"
#include "kit/letters.h"

namespace verbolina::g11 {

inline constexpr int side = 5;
inline constexpr int tileCount = side * side;
inline constexpr int startSeconds = 120;

enum class Hue { yellow = 1, green, blue, white, dead };

struct Cell {
  Letter letter;
  Hue hue = Hue::white;
  bool gone = false;
};

struct ModeRules {
  bool levels = false;  // tiles wear out, boards are cleared, letters can be refreshed
  bool comboAddsTime = false;
};

// What a press on the submit button would do.
enum class Verdict { invalid, fresh, repeated };

// One game, over all its levels. Tiles are known by their index on the board.
class Rules {
 public:
  enum class Tap { ignored, added, takenBack, refused };

  Rules(const WordList& words, Random& random, ModeRules mode) : words(words), random(random), mode(mode) {}

  // A fresh board with a full clock.
  void deal();

  Tap typeLetter(int tile);
  // These two say whether there was anything to take back.
  bool erase();
  bool eraseAll();

  const std::vector<int>& pushed() const { return typed; }
  bool inWord(int tile) const;
  std::string word() const;
  // Every tile that shares the first tile's colour raises the combo; dead tiles never do.
  int combo() const;
  int value() const;
  Verdict verdict() const;

  struct Scored {
    int points;
    bool cleared = false;  // every tile of the board has been used
    int timeBonus = 0;     // what the seconds left were worth then
  };
  // Scores the word, which must be fresh.
  Scored submitWord();

  bool canRefresh() const { return mode.levels && ref > 0; }
  void refresh();

  std::array<Cell, tileCount> letters;
  FoundWords a_words;
  int score = 0;
  int level = 1;
  int limit = startSeconds;
  int ref = 2;  // refreshes left

 private:
  void wear(Cell& cell);
  bool cleared() const;

  const WordList& words;
  Random& random;
  ModeRules mode;
  std::vector<int> typed;
  bool withheld = false;  // a refused tap keeps the word from being submitted until it changes
  int origLimit = startSeconds;
};

}  // namespace verbolina::g11
