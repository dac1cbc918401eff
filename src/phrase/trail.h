#pragma once

#include "phrase/board.h"

namespace verbolina::phrase {

enum class Drag { ignored, added, removed };

// The finger has entered `cell`. Its tile joins the trail if it may; the last tile but one takes the last
// off.
Drag dragTo(const Board& board, Path& trail, int cell);

// Whether the tile in `cell` may be the trail's next letter: it connects, serves once, and is not the 13th.
bool canExtend(const Board& board, const Path& trail, int cell);

}  // namespace verbolina::phrase
