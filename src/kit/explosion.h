#pragma once

#include "common/random.h"
#include "ui/tile.h"

namespace verbolina {

// A layer of flying copies of removed tiles; touches pass through it.
class Explosions : public Clip {
 public:
  // The flight is measured on a screen 480 wide; `unit` is one such unit in the layer's own.
  explicit Explosions(Random& random, double unit = stageArea.width / 480) : random(random), unit(unit) {}

  // A tile that jumps from `box`, spins, falls off the screen and is removed. Its `bc` is in state 2.
  void explode(Rect box, const TileLook& look);

 private:
  Random& random;
  double unit;
};

}  // namespace verbolina
