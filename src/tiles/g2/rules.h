#pragma once

#include <optional>

#include "common/word_list.h"
#include "kit/found_words.h"
#include "kit/letters.h"

namespace verbolina::g2 {

inline constexpr int columnCount = 6;
// A block that rests above this many touches the top line.
inline constexpr int columnHeight = 9;
inline constexpr int clearBonus = 500;

// What falls in after a word.
enum class Refill { nothing, timedRows, touchedAndTwo, row, asMany, oneMore };
// What `limit` counts.
enum class Limit { none, seconds, words, turns };

struct Mode {
  int number;
  int startBlocks;
  Refill refill;
  int plusRows = 0;
  int slot = 0;  // of the saved game; 0: the mode cannot be saved
  Limit limit = Limit::none;

  bool duel() const { return limit == Limit::turns; }
};

inline constexpr std::array<Mode, 8> modes{{
    {1, 3, Refill::timedRows, 2, 10},
    {2, 2, Refill::touchedAndTwo, 2, 11},
    {3, 2, Refill::row, 2, 12},
    {4, 8, Refill::nothing, 0, 13},
    {6, 3, Refill::asMany, 0, 0, Limit::seconds},
    {7, 2, Refill::oneMore, 2, 14},
    {8, 3, Refill::asMany, 0, 0, Limit::words},
    {9, 3, Refill::asMany, 0, 0, Limit::turns},
}};

// All that a game starts from.
struct Position {
  std::array<std::vector<Letter>, columnCount> letters;  // bottom first
  int score = 0;
};

Position deal(const Mode& mode, Random& random);

struct Block {
  int id;
  Letter letter;

  bool operator==(const Block&) const = default;
};

using Columns = std::array<std::vector<Block>, columnCount>;  // bottom first

// What a word has done.
struct Scored {
  std::vector<Block> removed;
  int points;
  bool clearedBoard = false;
  bool spedUp = false;
};

class Rules {
 public:
  Rules(const Mode& mode, const WordList& words, Random& random);

  void start(const Position& position);
  Position position() const;

  // These two answer whether the word has changed.
  bool choose(const Block& block);
  // Of a chosen block: only the last one can be taken back.
  bool eraseSingle(const Block& block);
  bool eraseLast();
  void erase() { pushed.clear(); }
  bool chosen(const Block& block) const;
  std::string word() const;
  int currentScore() const;
  bool checkWord() const;

  // Scores a valid word, takes its blocks and refills the columns.
  std::optional<Scored> moveDown();
  // One block on every column.
  void addLine();
  // An extra row, which a mode allows only so many times. Gives whether it allows another.
  bool plused();
  // One second of a mode with a clock. Gives whether the time is up.
  bool tick();

  bool touchesTop(const Block& block) const;
  bool overflows() const;

  const Mode& mode;
  Columns columns;
  std::vector<Block> pushed;
  FoundWords foundWords;
  int score = 0;
  std::array<int, 2> playerScores{};
  int currentPlayer = 1;
  int limit;  // seconds, words or turns left
  int plusCount = 0;
  int rowMs = 10'000;

 private:
  void addRow(int column, Letter letter);
  void addRow(int column) { addRow(column, getLetteren(random)); }
  // Gives the columns that have lost blocks.
  std::vector<int> moveBlocks();
  void refill(const std::vector<int>& touched, int letters);
  bool speedUp();
  void endTurn();

  const WordList& words;
  Random& random;
  int nextId = 0;
  int count = 0;  // words since the last speed-up
};

}  // namespace verbolina::g2
