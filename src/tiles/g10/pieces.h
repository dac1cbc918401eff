#pragma once

#include "stage/shapes.h"
#include "tiles/erase_mark.h"
#include "tiles/g10/rules.h"
#include "ui/tile.h"

namespace verbolina::g10 {

inline constexpr double pitch = 50;

// The square of a cell, in the board's own units.
constexpr Rect cellBox(int column, int row) { return {column * pitch, row * pitch, pitch, pitch}; }

// A tile of the board. It takes touches on its whole cell, so that a sliding finger meets no gaps.
class Tlacitko10 : public Tile {
 public:
  // The states of `bc`.
  enum class Use { free = 1, used, caged };

  Tlacitko10(Rect cell, const Letter& letter);

  void show(Use use, bool dim);

 private:
  EraseMark& erase;
};

// The frame around the cage: four corners while it is aimed, closed once it is locked.
class Template : public Clip {
 public:
  explicit Template(Rect corner);

  void setLocked(bool value) { change(locked, value); }

 private:
  void paint(const Painter& painter) override;

  bool locked = false;
};

// The cage's letters `c1` to `c9` on a bubble, where the finger does not hide them.
class Preview : public Box {
 public:
  Preview();

  // Above the cage, or beside it where that would reach above `top`.
  void show(const Rules& rules, Rect cageBox, double top);

 private:
  std::vector<TextField*> fields;
};

// Bars that fall over the screen and lift again. State 1 at rest, 2 while they fall, 3 while they lift.
class G10Transition : public Clip {
 public:
  G10Transition() : Clip(stageArea) { setVisible(false); }

  // Takes every touch from now on.
  void cover(Action covered);
  void fadeout();

 private:
  void paint(const Painter& painter) override;

  double fallen = 0;
};

// A still of five columns of the board with a locked cage, as wide as `box` and in its middle.
Clip& addSampleBoard(Clip& parent, std::string name, Rect box, int rowCount);

}  // namespace verbolina::g10
