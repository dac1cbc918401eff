#pragma once

#include "common/obscured_number.h"
#include "common/record.h"
#include "kit/found_words.h"
#include "phrase/board.h"
#include "phrase/referee.h"

namespace verbolina::phrase {

// What a game runs out of.
enum class Limit { none, seconds, words, letters, moves, swaps };

struct Terms {
  Limit limit = Limit::none;
  int amount = 0;
  int shortest = shortestWord;
};

// What a word did to the board.
struct Aftermath {
  bool taken = false;  // Its tiles are gone.
  std::vector<Fall> falls;
  bool dealt = false;  // The whole board is new.
};

struct Scored {
  std::string word;
  int points;
  int multiplier;
  Aftermath aftermath;
};

// One game from its deal to its end. Each of the five adds its multiplier and what becomes of the board.
class Round {
 public:
  Round(const WordList& dictionary, const Terms& terms, Board board);
  virtual ~Round() = default;

  Verdict judge(const Path& path) const { return referee.judge(board.wordOf(path)); }
  virtual int multiplier(const Path&) const { return 1; }
  int pointsOf(const Path& path) const { return board.valueOf(path) * multiplier(path); }
  // Nothing, and no change, unless the word is valid.
  std::optional<Scored> submit(const Path& path);
  // A second has passed on a game's clock.
  virtual void tick() { --left; }

  bool spent() const;
  virtual bool over() const;

  const Terms terms;
  Board board;
  Referee referee;
  FoundWords found;
  ObscuredNumber score;
  int left;  // Of the limit.

 protected:
  virtual Aftermath afterWord(const Path&) { return {}; }

  // The board and the words, and after them one number of the game's own.
  Value state(int own = 0) const;
  // Takes up a saved game and gives its own number. A damaged game, such as one whose board fails `isSound`
  // or whose number is above `mostOwn`, gives nothing and changes nothing.
  std::optional<int> restore(const Value& state, const Value& savedLeft,
                             const std::function<bool(const Board&)>& isSound, int mostOwn = 0);

  bool listsMultipliers = false;  // Whether the found words show theirs.

 private:
  void spend(int letters);
  void setLeft(int amount);
  // The least of the limit with which the game goes on.
  int leastLeft() const;
};

// Whether every cell holds a tile of a kind below `kinds`.
bool isFull(const Board& board, int kinds = 1);

}  // namespace verbolina::phrase
