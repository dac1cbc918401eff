/*
 * Draws the small pieces around the game: the sound pop-up, text pills, the level banner and the
 * topic panel. The pop-up builds its children anew for its state, while the banner runs its whole
 * life from one animation.
 */
#include "search/g15/widgets.h"

#include <algorithm>

namespace verbolina::g15 {

G15PopupMenu::G15PopupMenu(std::function<bool()> soundOn, Action switchSound)
    : soundOn(std::move(soundOn)), switchSound(std::move(switchSound)) {
  setState(1);
}

void G15PopupMenu::showState() {
  // Both states build from nothing, so closing also removes the blocker and the switch.
  removeChildren();
  if (state() == 1) {
    add<Button>("b", layout::topRight(0), {.icon = Icon::more_vert}).onDown([this] { setState(2); });
    return;
  }
  add<Backdrop>("blocker", palette::dim);
  add<Button>("btn", layout::topRight(0), {.icon = Icon::close}).onDown([this] { setState(1); });
  addSwitch();
}

void G15PopupMenu::addSwitch() {
  constexpr Rect panel{134, 70, 240, 86};
  add<Box>("bc", panel, {palette::panel, 22});
  Button& btnMute = add<Button>("btnMute", panel.inset(16), {"ZVUK", Icon::volume_up});
  btnMute.setFaces(
      {{Icon::volume_up, palette::green, "ZVUK ZAPNUT"}, {Icon::volume_off, palette::quiet, "ZVUK VYPNUT"}});
  // The face is read back from `soundOn` after the press instead of being flipped, so it shows
  // what the owner really holds.
  btnMute.setState(soundOn() ? 1 : 2).onDown([this, &btnMute] {
    switchSound();
    btnMute.setState(soundOn() ? 1 : 2);
  });
}

Ribbon::Ribbon(Rect box, Color color, std::string text, std::string textName)
    : Box(box, {color, box.height / 2}),
      tf(add<TextField>(std::move(textName), area().inset(14, 0),
                        {std::move(text), box.height * 0.44, palette::inkOn(color)})) {}

G15LevelBanner::G15LevelBanner(Rect box, int number)
    : Ribbon(box, palette::yellow, numbered("LEVEL ", number)) {
  // The banner grows from half size during the first 6 of 32 steps and fades during the last 6. At
  // step 29 the alpha is (32 - 29) / 6 = 0.5.
  constexpr double steps = 32, edgeSteps = 6;
  animate(steps * stepMs, [this](double share) {
    setScale(0.5 + 0.5 * eased(Ease::overshoot, std::min(share * steps / edgeSteps, 1.0)));
    setAlpha(std::min((1 - share) * steps / edgeSteps, 1.0));
  });
}

void addTopic(Clip& parent, Rect box, std::string title) {
  addPanel(parent, box);
  const Rect middle{box.x + 16, box.centre().y, box.width - 32, 0};
  addCaption(parent, "", {middle.x, middle.y - 40, middle.width, 20}, "TÉMA");
  parent.add<TextField>("tf_nadpis", {middle.x, middle.y - 18, middle.width, 52},
                        {std::move(title), 36, palette::orange});
}

}  // namespace verbolina::g15
