#pragma once

#include "stage/clip.h"
#include "ui/icon.h"
#include "ui/palette.h"

namespace verbolina {

// A rounded slab with a darker lower edge: the body of every tile and button.
class Slab : public Clip {
 public:
  Slab(Rect box, Color color) : Clip(box), fill(color) {}

  Color color() const { return fill; }
  void setColor(Color color) { change(fill, color); }
  // The part above the edge, in the slab's own coordinates.
  Rect face() const { return {0, 0, width(), height() - edge()}; }
  double edge() const;
  // Otherwise the corners go by the size.
  void setRadius(double value) { change(fixedRadius, std::optional(value)); }
  void setSunk(bool value) { change(sunk, value); }

 private:
  void paint(const Painter& painter) override;

  Color fill;
  std::optional<double> fixedRadius;
  bool sunk = false;
};

struct GlyphLook {
  Icon icon;
  Color color = palette::white;
};

// An icon as high as its box.
class Glyph : public Clip {
 public:
  using Look = GlyphLook;
  Glyph(Rect box, Look look) : Clip(box), look(look) {}

  void setIcon(Icon icon) { change(look.icon, icon); }
  void setColor(Color color) { change(look.color, color); }

 private:
  void paint(const Painter& painter) override;

  Look look;
};

}  // namespace verbolina
