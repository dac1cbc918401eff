#pragma once

#include "phrase/fixed_boards.h"
#include "phrase/round.h"

namespace verbolina::g4 {

// How a board is played.
struct Goal {
  phrase::Terms terms;
  const char* banner;
  const char* note;
};

const Goal& goalOf(int id);

// A fixed board whose tiles fall and are never refilled. Nothing is left to chance, so scores compare.
class Rules : public phrase::Round {
 public:
  Rules(const WordList& dictionary, const phrase::FixedBoard& fixed);

  // The product of the word's bonuses.
  int multiplier(const phrase::Path& path) const override;

 private:
  phrase::Aftermath afterWord(const phrase::Path& path) override;
};

}  // namespace verbolina::g4
