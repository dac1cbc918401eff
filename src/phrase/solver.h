#pragma once

#include <limits>
#include <map>
#include <string>

#include "phrase/board.h"
#include "phrase/referee.h"

namespace verbolina::phrase {

// Each word, in capitals, with one of the paths that spell it.
using Solutions = std::map<std::string, Path>;

// The words on the board that the referee would accept. The search stops once it has `enough`.
Solutions findWords(const Board& board, const Referee& referee, int enough = std::numeric_limits<int>::max());

inline bool hasWord(const Board& board, const Referee& referee) {
  return !findWords(board, referee, 1).empty();
}

}  // namespace verbolina::phrase
