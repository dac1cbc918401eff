/*
 * Decides how a trail of cells grows or shrinks under a finger; `dragTo` looks for a step back
 * before it asks `canExtend`, which would refuse that cell as already used.
 */
#include "phrase/trail.h"

#include <algorithm>

#include "kit/check_word.h"

namespace verbolina::phrase {

Drag dragTo(const Board& board, Path& trail, int cell) {
  if (trail.size() >= 2 && cell == trail[trail.size() - 2]) {
    trail.pop_back();
    return Drag::removed;
  }
  if (!canExtend(board, trail, cell)) return Drag::ignored;
  trail.push_back(cell);
  return Drag::added;
}

bool canExtend(const Board& board, const Path& trail, int cell) {
  if (!board.hasTile(cell) || trail.size() >= longestWord) return false;
  if (trail.empty()) return true;
  // The first two cells set the step: after 5 and 6, only 7 goes straight on.
  const bool turns = trail.size() >= 2 && cell - trail.back() != trail[1] - trail[0];
  if (turns && board.connection == Connection::straight) return false;
  return board.connects(trail.back(), cell) && std::find(trail.begin(), trail.end(), cell) == trail.end();
}

}  // namespace verbolina::phrase
