#include "ui/effects.h"

#include <algorithm>
#include <numbers>

#include "ui/chrome.h"

namespace verbolina {
namespace {

constexpr double swell = 1.25;

// The point of [from, to] about which it can swell and stay within [low, high]: its middle if it can, else
// the point nearest its middle that can. What is too long to fit holds its text in the middle, and swells
// about it.
double pivotOn(double from, double to, double low, double high) {
  const double leftmost = (swell * to - high) / (swell - 1), rightmost = (swell * from - low) / (swell - 1);
  const double middle = (from + to) / 2;
  if (leftmost > rightmost) return middle;
  // One that already crosses a margin at rest swells away from it.
  return std::clamp(std::clamp(middle, leftmost, rightmost), from, to);
}

}  // namespace

void pop(Clip& clip) {
  const Rect rest = clip.setScale(1).stageBox();
  const Point pivot{pivotOn(rest.x, rest.right(), layout::margin, stageArea.width - layout::margin),
                    pivotOn(rest.y, rest.bottom(), 0, stageArea.height)};
  clip.setPivot(clip.toStage().inverse().apply(pivot)).setScale(swell);
  clip.tween({.scale = 1}, 200, Ease::out, [&clip] { clip.setPivot(std::nullopt); });
}

void shake(Clip& clip) {
  clip.animate(250, [&clip](double share) {
    clip.setRotation(4 * (1 - share) * std::sin(share * 5 * std::numbers::pi));
  });
}

TextField& floatText(Clip& parent, std::string name, Point from, std::string text, Color color) {
  auto& field =
      parent.add<TextField>(std::move(name), Rect::around(from, 200, 36), {std::move(text), 26, color});
  field.tween({.y = field.position().y - 40}, 800, Ease::out);
  field.tween({.alpha = 0}, 800, Ease::in, [&field] { field.remove(); });
  return field;
}

Banner::Banner(Rect box, Color color, std::string textName, std::string noteName)
    : Box(box, {color, 18}),
      textField(add<TextField>(std::move(textName), {},
                               {.size = std::min(box.height * 0.36, 28.0), .color = palette::inkOn(color)})),
      noteField(add<TextField>(std::move(noteName), {12, height() * 0.58, width() - 24, height() * 0.3},
                               {"", 14, palette::quietInkOn(color)})) {
  setVisible(false);
}

void Banner::play(const std::string& text, const std::string& note, double stayMs) {
  constexpr double fadeMs = 180;
  textField.setText(text);
  textField.setBox(note.empty() ? area().inset(14, 0) : Rect{14, 0, width() - 28, height() * 0.74});
  noteField.setText(note);
  setState(2).setVisible(true).setAlpha(0).setScale(0.85).raise();
  tween({.scale = 1, .alpha = 1}, fadeMs, Ease::out);
  leaving.stop();
  leaving = after(fadeMs + stayMs, [this] {
    tween({.alpha = 0}, fadeMs, Ease::in, [this] { setState(1).setVisible(false); });
  });
}

void Banner::leave() {
  leaving.stop();
  stopTweens();
  setState(1).setVisible(false);
}

}  // namespace verbolina
