/*
 * Adds the pieces that screens share to a given parent. Each helper returns references, so that
 * the caller can go on to change what was added. A counter is three siblings with no clip of its
 * own around them, so it is shown and hidden part by part.
 */
#include "ui/chrome.h"

#include <algorithm>

namespace verbolina {

Button& addExit(Clip& parent, std::string name, Action leave, Icon icon) {
  Button& button = parent.add<Button>(std::move(name), layout::topLeft(0), {.icon = icon});
  button.onDown(std::move(leave));
  return button;
}

Box& addPanel(Clip& parent, Rect box, std::string name) {
  return parent.add<Box>(std::move(name), box, {palette::panel});
}

TextField& addCaption(Clip& parent, std::string name, Rect box, std::string text, Align align) {
  return parent.add<TextField>(std::move(name), box,
                               {std::move(text), 13, palette::quietText, Font::plain, align});
}

TextField& addHeading(Clip& parent, std::string text, std::string name) {
  return parent.add<TextField>(std::move(name), {68, 14, 254, 44}, {std::move(text), 22});
}

TileWord& addTileTitle(Clip& parent, std::string name, Rect box, std::string text, Color accent) {
  using palette::accents, palette::paper;
  // Yellow, at index 0, gives yellow, green, paper, yellow, blue, paper; orange, the last, wraps
  // round to yellow and green. An accent outside the list counts as index 8, so green and blue go
  // with it.
  const auto first = std::find(accents.begin(), accents.end(), accent) - accents.begin();
  const auto after = [&](int steps) { return accents[(first + steps) % accents.size()]; };
  return parent.add<TileWord>(std::move(name), box,
                              {.text = std::move(text),
                               .colors = {accent, after(1), paper, accent, after(2), paper},
                               .playful = true});
}

void Counter::setVisible(bool visible) const {
  pill.setVisible(visible);
  icon.setVisible(visible);
  field.setVisible(visible);
}

Counter addCounter(Clip& parent, std::string name, Rect box, Icon icon, std::string iconName) {
  const Rect iconBox = Rect::around({box.x + 25, box.centre().y}, 22, 22);
  // Braces are evaluated in order, so the pill is added before the icon and the number that lie on
  // it.
  return {
      parent.add<Box>("", box, {palette::panel, box.height / 2}),
      parent.add<Glyph>(std::move(iconName), iconBox, {icon, palette::quietText}),
      parent.add<TextField>(std::move(name), {box.x + 40, box.y, box.width - 56, box.height}, {.size = 22})};
}

}  // namespace verbolina
