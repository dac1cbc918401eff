/*
 * Draws a fixed picture of a board: first the strokes of the found words, each in the pen's next
 * colour, then the letters, placed by the playable board's own addLetter.
 */
#include "search/board/still.h"

#include "ui/palette.h"

namespace verbolina::search {

Still::Still(Rect box, const Look& look) : Box(box, {palette::paper}) {
  // The puzzle serves only to read the grid, so it needs no words.
  const Puzzle puzzle(look.rows, {});
  const GridLook grid = GridLook::fitting(puzzle, area().inset(6));

  Drawing& strokes = add<Drawing>("");
  Pen pen{grid.spacing * 0.72, look.cap};
  for (const auto& [first, last] : look.found) {
    strokes.draw(pen.line(grid.centre(first), grid.centre(last)));
    pen.step();
  }
  for (int x = 0; x < puzzle.columns(); ++x)
    for (int y = 0; y < puzzle.rows(); ++y)
      WordSearchBoard::addLetter(*this, grid, grid.cell({x, y}), puzzle.letter({x, y}));
}

}  // namespace verbolina::search
