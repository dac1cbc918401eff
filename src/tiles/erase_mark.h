#pragma once

#include "ui/slab.h"

namespace verbolina {

// The cross on a tile that a tap would take out of the word. State 1 shows nothing, 2 the cross.
class EraseMark : public Glyph {
 public:
  EraseMark(Rect box, Color color) : Glyph(box, {Icon::none, color}) {}

  void show(bool shown) {
    setState(shown ? 2 : 1);
    setIcon(shown ? Icon::cancel : Icon::none);
  }
};

}  // namespace verbolina
