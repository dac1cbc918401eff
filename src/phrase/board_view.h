#pragma once

#include "phrase/board.h"
#include "stage/shapes.h"
#include "ui/tile.h"

namespace verbolina::phrase {

using TileClip = verbolina::Tile;

// Gives a clip, which is of paper and has its letter, the look of the tile's kind.
using Dress = std::function<void(TileClip& clip, const Tile& tile)>;

// Shows a board: the clip `L1` stands for cell 0, and so on. A clip never leaves its cell for good; when
// tiles move, it takes the look of the one that arrives and glides in from where that one was.
class BoardView : public Clip {
 public:
  BoardView(Rect box, const Board& board, Dress dress = {});

  // The cell that a finger presses, and the one that it enters while dragging: only near the centre, or no
  // diagonal would get past the tiles at its sides.
  std::optional<int> cellUnder(Point at) const;
  std::optional<int> cellNear(Point at) const;
  Rect tileBox(int cell) const;

  void show(const Board& board);
  // Lights these tiles and joins them by a line, which runs on to the finger.
  void showTrail(const Path& path, Color color, std::optional<Point> finger = {});

  // Each of these follows `show` with the changed board.
  void dissolve(const Path& path);
  void drop(const std::vector<Fall>& falls);
  void slide(int cell, int from);
  void deal();

  // On a board of all colours only a broad white trail stands out.
  bool whiteTrail = false;

 private:
  Point centreOf(int column, int row) const;
  void showTile(int cell);
  void showLine(std::optional<Point> finger);

  Board shown;
  Dress dress;
  Point pitch;
  Path lit;
  Color litColor;
  Drawing& line;
  Clip& halos;
  std::vector<TileClip*> clips;
};

}  // namespace verbolina::phrase
