/*
 * Supplies the parts of a level's end as separate calls, so that each game picks those it needs.
 * Each call adds its part to the dialog's column, which makes the order of the calls the order on
 * the screen.
 */
#include "kit/level_end_panel.h"

#include "ui/effects.h"

namespace verbolina {

LevelEndPanel::LevelEndPanel(bool won)
    : Dialog("", won ? Icon::emoji_events : Icon::flag, won ? palette::yellow : palette::coral) {}

void LevelEndPanel::addScore(int score, const std::string& gain) {
  // The gain needs 24 more in height: its line runs from 92 to 112 below the top of the box, past
  // the 100 of a box without it.
  const Rect room = next(gain.empty() ? 100 : 124, 16);
  add<Box>("", room, {palette::background});
  addCaption(*this, "", {room.x, room.y + 10, room.width, 20}, "TVOJE SKÓRE");
  pop(add<TextField>("tf_score", {room.x + 12, room.y + 30, room.width - 24, 60},
                     {std::to_string(score), 50, palette::yellow}));
  if (!gain.empty())
    add<TextField>("tf_gain", {room.x, room.y + 92, room.width, 20}, {gain, 14, palette::green});
}

// `faces` must not be empty, as the button is created with the first one before it gets them all
// and the state chooses.
void LevelEndPanel::addNext(std::vector<Button::Face> faces, int state, Action goNext) {
  button("btnNext", {faces.front().label, faces.front().icon})
      .setFaces(faces)
      .setState(state)
      .onDown(std::move(goNext));
}

void LevelEndPanel::addSubmit(Action submit) {
  Button& btnSubmit = button("btnSubmit", {"ODESLAT SKÓRE", Icon::upload});
  btnSubmit.onDown([&btnSubmit, submit = std::move(submit)] {
    btnSubmit.setAlpha(0.2).onDown({});
    submit();
  });
}

void LevelEndPanel::addMenu(Action leave) {
  button("btnExit", {"MENU", Icon::home}).onDown(std::move(leave));
}

}  // namespace verbolina
