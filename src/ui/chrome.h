#pragma once

#include "stage/shapes.h"
#include "ui/button.h"
#include "ui/tile.h"

// What most screens have, in the places where every screen has it.
namespace verbolina {

namespace layout {

inline constexpr double margin = 16;
inline constexpr double gap = 8;
inline constexpr double contentWidth = stageArea.width - 2 * margin;

// A band across the screen, between the margins.
constexpr Rect band(double y, double height) { return {margin, y, contentWidth, height}; }

// The small buttons of the top row, counted from 0 inwards from either side.
constexpr Rect topLeft(int place) { return {margin + place * 50.0, 14, 44, 46}; }
constexpr Rect topRight(int place) { return {stageArea.width - margin - 44 - place * 50.0, 14, 44, 46}; }
// Between two buttons on either side.
inline constexpr Rect topMiddle{128, 14, 134, 46};
// Under the thumb.
inline constexpr Rect bottom = band(618, 60);

// One of `count` equal cells of a row, counted from 0.
constexpr Rect cell(Rect row, int index, int count, double between = gap) {
  const double width = (row.width - between * (count - 1)) / count;
  return {row.x + index * (width + between), row.y, width, row.height};
}

}  // namespace layout

// The way out, top left.
Button& addExit(Clip& parent, std::string name, Action leave, Icon icon = Icon::arrow_back);
Box& addPanel(Clip& parent, Rect box, std::string name = "");
// A small line of lesser text.
TextField& addCaption(Clip& parent, std::string name, Rect box, std::string text,
                      Align align = Align::centre);
// A screen's name, between the buttons of the top row.
TextField& addHeading(Clip& parent, std::string text, std::string name = "tf_heading");
// A title in tiles whose colours begin with `accent`.
TileWord& addTileTitle(Clip& parent, std::string name, Rect box, std::string text, Color accent);

// A pill with an icon and a number, such as the clock. All three parts are children of `parent`.
struct Counter {
  Box& pill;
  Glyph& icon;
  TextField& field;

  void setVisible(bool visible) const;
};
Counter addCounter(Clip& parent, std::string name, Rect box, Icon icon, std::string iconName = "");

}  // namespace verbolina
