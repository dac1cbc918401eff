/*
 * Builds letter tiles and spells a text as a centred row of them. Most measures are shares of the
 * shorter side of a tile's face, so tiles keep their proportions at any size. A new Tile is filled
 * by setValue and setColor, the calls that also change it later; TileWord finds one common side
 * and adds a Tile for each letter.
 */
#include "ui/tile.h"

#include <algorithm>

#include "platform/utf8.h"

namespace verbolina {
namespace {

// Indexed by the value of Mark, so both lists must keep the same order: Mark::triangle is 4 and
// gives play_arrow.
constexpr Icon markIcons[] = {Icon::none, Icon::circle,     Icon::square,
                              Icon::star, Icon::play_arrow, Icon::favorite};

double sideOf(Rect face) { return std::min(face.width, face.height); }

// On a face of 100 by 100 the box starts at 52, 67 and ends 8 short of the right edge and 3 short
// of the bottom.
Rect valueBox(Rect face) {
  const double side = sideOf(face);
  return {face.width - side * 0.48, face.height - side * 0.33, side * 0.4, side * 0.3};
}

Rect markBox(Rect face) {
  const double side = sideOf(face);
  return {side * 0.09, side * 0.09, side * 0.18, side * 0.18};
}

}  // namespace

Icon iconOf(Mark mark) { return markIcons[static_cast<int>(mark)]; }

Tile::Tile(Rect box, const Look& look)
    : Clip(box),
      bc(add<Slab>("bc", area(), look.color)),
      letterField(add<TextField>(look.letterName, bc.face().inset(2, 0).moved(0, sideOf(bc.face()) * 0.02),
                                 {look.letter, std::round(sideOf(bc.face()) * 0.56)})),
      valueField(add<TextField>(
          look.valueName, valueBox(bc.face()),
          {.size = std::max(std::round(sideOf(bc.face()) * 0.2), 9.0), .align = Align::right})),
      markGlyph(add<Glyph>("mark", markBox(bc.face()), {Icon::none})) {
  setValue(look.value);
  setColor(look.color, look.mark);
}

void Tile::setColor(Color color, Mark mark) {
  bc.setColor(color);
  letterField.setColor(palette::inkOn(color));
  valueField.setColor(palette::quietInkOn(color));
  markGlyph.setIcon(iconOf(mark));
  markGlyph.setColor(color.mixed(palette::inkOn(color), 0.5));
  markGlyph.setVisible(mark != Mark::none);
}

TileWord::TileWord(Rect box, const Look& look) : Clip(box) {
  constexpr double gapShare = 0.08, spaceShare = 0.4, heightShare = 1.07;
  constexpr double hops[] = {0.5, 0, 0.8, 0.2, 1};
  const std::u32string letters = decodeUtf8(look.text);
  const auto spaces = static_cast<double>(std::count(letters.begin(), letters.end(), U' '));
  // The last letter's gap is taken off again: "AB C" is 3 × 1.08 + 0.4 − 0.08 = 3.56 sides wide.
  const double sides =
      (static_cast<double>(letters.size()) - spaces) * (1 + gapShare) + spaces * spaceShare - gapShare;
  const double hop = look.playful ? 6 : 0;
  // The hop's height is set aside first, so that the lowest tile still fits the box.
  const double side = std::min(width() / sides, (height() - hop) / heightShare);

  Point at{(width() - side * sides) / 2, (height() - hop - side * heightShare) / 2};
  std::size_t i = 0;
  for (const char32_t letter : letters) {
    if (letter == U' ') {
      at.x += side * spaceShare;
      continue;
    }
    // A space does not advance i, so it uses up no colour, mark or value. Colours and marks must
    // not be empty, since i is taken modulo their size.
    add<Tile>("", {at.x, at.y + hop * hops[i % std::size(hops)], side, side * heightShare},
              {.letter = encodeUtf8(letter),
               .color = look.colors[i % look.colors.size()],
               .mark = look.marks[i % look.marks.size()],
               .value = i < look.values.size() ? look.values[i] : 0,
               .letterName = "letter",
               .valueName = "value"});
    at.x += side * (1 + gapShare);
    ++i;
  }
}

}  // namespace verbolina
