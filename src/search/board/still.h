#pragma once

#include "search/board/word_search_board.h"

namespace verbolina::search {

struct StillLook {
  std::vector<std::string> rows;
  std::vector<std::pair<GridPoint, GridPoint>> found;  // the first and the last cell of each stroke
  LineCap cap = LineCap::round;
};

// A picture of a board on paper, for the carousel and for help pages.
class Still : public Box {
 public:
  using Look = StillLook;
  Still(Rect box, const Look& look);
};

}  // namespace verbolina::search
