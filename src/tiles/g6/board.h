#pragma once

#include "tiles/g6/rules.h"
#include "ui/tile.h"

namespace verbolina::g6 {

// The board is measured in units of its own, and shrunk so that its seven columns keep the margins.
inline constexpr double boardScale = 0.93;

// A colour from 1, with its mark.
TileLook blockLook(int type);
TileLook letterLook(const Letter& letter);
// A still of a board, a text for each row: a digit is a colour, and anything else a letter tile.
void addBlocks(Clip& parent, Rect box, const std::vector<std::string>& rows);

// A block whose state is its colour. Its face, `bc` and `cc`, covers the letter tile that it will become.
class BlockPuzzle : public Clip {
 public:
  BlockPuzzle(Rect box, int type);

  void reveal(const Letter& letter);
  void setChosen(bool chosen);
  void shake();
  void glideDown(double y);

 private:
  Slab& bc;
  Glyph& cc;
  TextField& tf_letter;
  Slab* paper = nullptr;  // only a letter tile has it
  Timer glide;
};

// The blocks on the screen, kept in step with the rules.
class Board : public Clip {
 public:
  // `clickBlock` is also given the place of the touch on the stage.
  Board(const Rules& rules, std::function<void(Slot, Point)> clickBlock);

  BlockPuzzle& at(Slot slot) const { return *blocks[slot.col][slot.row]; }
  void showChosen(const Rules& rules) const;
  void refill(const Refill& change);
  // Sends every block that is above its slot on its way there, and says whether there was one.
  bool moveBlocks() const;

 private:
  BlockPuzzle& addBlock(int col, double y, int type);

  std::function<void(Slot, Point)> clickBlock;
  // The blocks. New ones come in under its top edge, and never pass over what lies above the board.
  Clip& lanes;
  Grid<BlockPuzzle*> blocks;
};

}  // namespace verbolina::g6
