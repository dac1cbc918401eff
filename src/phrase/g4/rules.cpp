/*
 * Sets how a fixed board is played and scored. goalOf() gives a board's limit and texts by its id;
 * Rules hands the terms to Round and supplies a word's multiplier and what becomes of its tiles.
 */
#include "phrase/g4/rules.h"

#include <algorithm>
#include <array>

namespace verbolina::g4 {

using phrase::Aftermath, phrase::FixedBoard, phrase::Limit, phrase::Path;

const Goal& goalOf(int id) {
  static constexpr std::array<Goal, 5> goals{{
      {{Limit::words, 20}, "20 WORDS!", "MÁŠ DVACET SLOV"},
      {{}, "CLASSIC!", "HRAJ, DOKUD ZBÝVÁ NĚJAKÉ SLOVO"},
      {{.shortest = 5}, "CHALLENGE!", "PLATÍ JEN SLOVA OD PĚTI PÍSMEN"},
      {{Limit::words, 10}, "10 WORDS!", "MÁŠ JEN DESET SLOV"},
      {{Limit::letters, 60}, "60 LETTERS!", "MŮŽEŠ UTRATIT 60 PÍSMEN"},
  }};
  // Ids count from 1, and at() throws for one outside 1 to 5.
  return goals.at(id - 1);
}

Rules::Rules(const WordList& dictionary, const FixedBoard& fixed)
    : Round(dictionary, goalOf(fixed.id).terms, fixed.board) {
  listsMultipliers = true;
}

int Rules::multiplier(const Path& path) const {
  int product = 1;
  // A plain tile has kind 0, which would wipe out the product, so it counts as 1: kinds 2, 0, 3, 0
  // give 2 × 1 × 3 × 1 = 6.
  for (const int cell : path) product *= std::max(board.tiles[cell].kind, 1);
  return product;
}

Aftermath Rules::afterWord(const Path& path) { return {.taken = true, .falls = board.remove(path)}; }

}  // namespace verbolina::g4
