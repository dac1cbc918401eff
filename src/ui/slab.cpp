/*
 * Draws a slab as a face over a lowered copy of itself in the edge colour, and an icon as a
 * character of the icon font.
 */
#include "ui/slab.h"

#include <algorithm>

#include "platform/utf8.h"

namespace verbolina {

double Slab::edge() const { return std::clamp(std::round(std::min(width(), height()) * 0.07), 2.0, 5.0); }

void Slab::paint(const Painter& painter) {
  const double radius = fixedRadius.value_or(std::min(std::round(std::min(width(), height()) * 0.25), 18.0));
  // Through a translucent face the edge would show as a stain.
  if (painter.alpha < 1) return painter.fillRect(area(), radius, fill);
  if (!sunk) painter.fillRect(face().moved(0, edge()), radius, palette::edgeOf(fill));
  // A sunk face drops by the full edge, as far as a button moves its other children.
  painter.fillRect(face().moved(0, sunk ? edge() : 0), radius, fill);
}

void Glyph::paint(const Painter& painter) {
  if (look.icon == Icon::none) return;
  // Centres a square as high as the box: in 60 by 40 it starts at x = 10.
  painter.drawText(encodeUtf8(static_cast<char32_t>(look.icon)), {(width() - height()) / 2, height()},
                   Font::icons, height(), look.color);
}

}  // namespace verbolina
