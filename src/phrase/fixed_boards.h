#pragma once

#include <string>
#include <vector>

#include "phrase/board.h"

// The boards of data/boards/, in the order in which the games show them.
namespace verbolina::phrase {

struct FixedBoard {
  int id;
  std::string date;  // Only g4's boards have one.
  Board board;
};

// Five of 7 × 11. A tile's kind is 2 if it doubles a word, 3 if it triples it, otherwise 0.
const std::vector<FixedBoard>& g4Boards();

// Thirty of 5 × 5, with the ids 1 to 30.
const std::vector<FixedBoard>& g12Boards();

}  // namespace verbolina::phrase
