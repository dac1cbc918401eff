#pragma once

#include "common/random.h"
#include "phrase/board.h"
#include "phrase/referee.h"

// Both deals draw until the board is good. With a word list too small for that, they settle for the last
// draw.
namespace verbolina::phrase {

inline constexpr Grid ringGrid{7, 1, Connection::ring};

// A full board that offers the referee at least `leastWords` words.
Board dealBoard(const Grid& grid, const TileSource& draw, const Referee& referee, int leastWords);

// Seven letters that offer at least 25 unused words, ten of five letters or more and one of all seven,
// whatever lengths the referee asks for.
Board dealRing(Random& random, const Referee& referee);

}  // namespace verbolina::phrase
