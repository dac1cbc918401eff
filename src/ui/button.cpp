/*
 * Builds a button from a slab, an icon and up to two lines of text, and recolours and sinks them
 * together. The slab comes first, as its face decides where the icon goes, and the icon in turn
 * decides where the text begins. The submit button swaps these parts for a hint while it is not
 * offered.
 */
#include "ui/button.h"

#include <algorithm>

#include "stage/shapes.h"

namespace verbolina {
namespace {

// Without a label the icon is centred: a 44 by 46 button has a face 43 high, and 43 * 0.54 is
// about 23. Beside a label, an icon of 22 runs from 13 to 35, and a label without a note starts at
// 41.
Rect iconBox(Rect face, const ButtonLook& look) {
  if (look.label.empty()) {
    const double side = std::clamp(std::min(face.width, face.height) * 0.54, 22.0, 44.0);
    return Rect::around(face.centre(), side, side);
  }
  const double side = face.height > 60 ? 30 : 22;
  return Rect::around({side + 2, face.centre().y}, side, side);
}

}  // namespace

Button::Button(Rect box, const Look& look)
    : Clip(box),
      bc(add<Slab>("bc", area(), look.color)),
      glyph(add<Glyph>("icon", iconBox(bc.face(), look), {look.icon})) {
  if (!look.label.empty()) addTexts(look);
  setColor(look.color);
}

void Button::addTexts(const Look& look) {
  const Rect face = bc.face();
  const bool hasIcon = look.icon != Icon::none;
  const double size = look.textSize > 0 ? look.textSize : std::clamp(face.height * 0.34, 14.0, 19.0);
  const double left =
      hasIcon ? glyph.box().right() + (look.note.empty() ? 6 : 14) : std::min(face.width / 8, 14.0);
  if (look.note.empty()) {
    // A wide button can afford to centre its label on itself rather than on what the icon leaves.
    const double right = hasIcon && face.width < 270 ? 12 : left;
    tf = &add<TextField>("tf", {left, 0, face.width - left - right, face.height}, {look.label, size});
    return;
  }
  const double middle = face.centre().y, room = face.width - left - 10;
  const Align align = hasIcon ? Align::left : Align::centre;
  // The lines of 24 and 18 meet at `middle + 3`, so the block of 42 is centred on the face.
  tf = &add<TextField>("tf", {left, middle - 21, room, 24},
                       {.text = look.label, .size = size, .align = align});
  tf_note = &add<TextField>("tf_note", {left, middle + 3, room, 18},
                            {.text = look.note, .size = 12, .font = Font::plain, .align = align});
}

void Button::setColor(Color color) {
  bc.setColor(color);
  glyph.setColor(palette::inkOn(color));
  if (tf) tf->setColor(palette::inkOn(color));
  if (tf_note) tf_note->setColor(palette::quietInkOn(color));
}

Button& Button::setFaces(std::vector<Face> byState) {
  faces = std::move(byState);
  showState();
  return *this;
}

Button& Button::showSwitch(bool on, Icon onIcon, Icon offIcon, SwitchOff off) {
  setIcon(on ? onIcon : offIcon);
  setAlpha(!on && off == SwitchOff::dims ? switchedOffAlpha : 1);
  setState(!on && off == SwitchOff::showsState2 ? 2 : 1);
  return *this;
}

void Button::showState() {
  if (faces.empty()) return;
  // States count from 1, the vector from 0; a state beyond the faces makes `at` throw.
  const Face& face = faces.at(state() - 1);
  setIcon(face.icon);
  setColor(face.color);
  if (!face.label.empty()) setLabel(face.label);
}

void Button::showPressed(bool pressed) {
  // The children move by a distance, not to a place, so a repeated call would push them further
  // each time.
  if (pressed == sunk) return;
  sunk = pressed;
  bc.setSunk(sunk);
  for (const auto& child : children())
    if (child.get() != &bc) child->moveTo(child->position() + Point{0, sunk ? bc.edge() : -bc.edge()});
}

SubmitButton::SubmitButton(Rect box, std::string hint, Color well)
    : Button(box, {"POTVRDIT", Icon::check, palette::green}), mcWell(add("mcWell", area())) {
  mcWell.add<Box>("", area().inset(1), {well});
  mcWell.add<TextField>("tf_hint", area().inset(12, 0),
                        {std::move(hint), 13, palette::quietText, Font::plain});
  // Comes after the well is added, since `offer` sets the visibility of the children that exist by
  // then.
  offer(false);
}

SubmitButton& SubmitButton::offer(bool now) {
  // It grows into its place from a little smaller, so that it never crosses the margins.
  if (now && !ready)
    setPivot(area().centre()).setScale(0.9).tween({.scale = 1}, 150, Ease::out, [this] {
      setPivot(std::nullopt);
    });
  ready = now;
  // The well shows exactly when the other children do not.
  for (const auto& child : children()) child->setVisible((child.get() == &mcWell) != ready);
  setTouchable(ready);
  return *this;
}

}  // namespace verbolina
