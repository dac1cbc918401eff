#pragma once

#include <map>

#include "kit/explosion.h"
#include "tiles/g2/rules.h"

namespace verbolina::g2 {

// Panels let the chosen background shine through.
inline constexpr Color wellColor{0xFFFFFF, 0.07};

// Vowels stand out, since every word needs one.
TileLook blockLook(const Letter& letter);

// The columns between their two lines, as the rules have them. It is measured on a screen 480 wide.
class Board : public Clip {
 public:
  using BlockHandler = std::function<void(const Block&)>;

  Board(const Rules& rules, BlockHandler tapped, BlockHandler landed);

  // Puts a clip of the board's own units in its place on the stage.
  static void fit(Clip& clip);

  // Lets every block that is not on the board yet fall in.
  void dropNewBlocks();
  // Takes the blocks off, as flying copies if there is a layer for them, and closes up the columns at once.
  void moveBlocks(const std::vector<Block>& removed, Explosions* explosions);
  void showChosen();
  void setPoints(bool shown);

 private:
  void eachBlock(const std::function<void(const Block&, int column, int slot)>& visit) const;
  // Lets a block fall this far to its slot.
  void drop(const Block& block, int column, int slot, double fall);
  void showDanger();

  const Rules& rules;
  BlockHandler tapped, landed;
  Clip* lanes;               // the blocks
  std::map<int, Tile*> all;  // by the block's id
  std::vector<Clip*> warnings;
  bool showpoints = true;
};

}  // namespace verbolina::g2
