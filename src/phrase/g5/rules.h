#pragma once

#include "common/random.h"
#include "phrase/round.h"

namespace verbolina::g5 {

inline constexpr phrase::Grid grid{6, 7, phrase::Connection::straight};
// A word of this many letters counts double and puts its length in seconds into the bank.
inline constexpr int retez = 5;
inline constexpr int longestOvertime = 30;

// Straight words on a board whose neighbouring tiles can be swapped. Where swaps are the limit, the board is
// not refilled.
class Rules : public phrase::Round {
 public:
  Rules(const WordList& dictionary, Random& random, const phrase::Terms& terms, int bank);

  int multiplier(const phrase::Path& path) const override { return std::ssize(path) >= retez ? 2 : 1; }
  // When the clock runs out it goes on, once, with seconds from the bank.
  void tick() override;
  bool over() const override;

  bool hasSwap() const;
  // False, and no change, unless the tiles share a side and a swap is left.
  bool swap(int first, int second);

  int bank;
  bool overtime = false;

 private:
  phrase::Aftermath afterWord(const phrase::Path& path) override;
  bool canSwap(int first, int second) const;
  bool countsSwaps() const;

  phrase::TileSource draw;
};

}  // namespace verbolina::g5
