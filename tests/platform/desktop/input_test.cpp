/*
 * Feeds hand-made SDL events to deliverInput and checks which calls reach the application. The
 * mock is strict and its expectations are in sequence, so an extra, missing or misplaced call
 * fails the test. Events that must be ignored are therefore just sent, with no expectation of
 * their own.
 */
#include "platform/desktop/input.h"

#include <SDL.h>

#include "platform/mock_application.h"

namespace verbolina {
namespace {

using testing::FieldsAre;
using Kind = PointerEvent::Kind;

class Input : public testing::Test {
 protected:
  // The transform halves both coordinates and then shifts x by -10: the events' (100, 60) becomes
  // (40, 30), which is onStage.
  void send(const SDL_Event& event) { deliverInput(event, {0.5, 0, 0, 0.5, -10, 0}, app); }
  void move(Uint32 which, Uint32 buttons) {
    send({.motion = {.type = SDL_MOUSEMOTION, .which = which, .state = buttons, .x = 100, .y = 60}});
  }
  void press(Uint32 which, Uint8 button) {
    send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .which = which,
                     .button = button,
                     .state = SDL_PRESSED,
                     .x = 100,
                     .y = 60}});
  }
  void hold(SDL_Keycode code) {
    // The first event is the press itself, the second the repeat SDL sends while the key stays
    // down.
    for (const Uint8 repeat : {0, 1})
      send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
  }

  testing::StrictMock<MockApplication> app;
  testing::InSequence inOrder;
  const Point onStage{40, 30};
};

TEST_F(Input, AMouseHoversAndPressesWithItsLeftButtonOnly) {
  EXPECT_CALL(app, pointer(FieldsAre(Kind::move, onStage, false)));
  EXPECT_CALL(app, pointer(FieldsAre(Kind::down, onStage, false)));
  move(0, 0);
  press(0, SDL_BUTTON_RIGHT);
  press(0, SDL_BUTTON_LEFT);
}

TEST_F(Input, AFingerMovesOnlyWhileItIsDown) {
  EXPECT_CALL(app, pointer(FieldsAre(Kind::down, onStage, true)));
  EXPECT_CALL(app, pointer(FieldsAre(Kind::move, onStage, true)));
  // SDL gives this mouse id to events it makes from touches. With no button held the move must not
  // be passed on.
  move(SDL_TOUCH_MOUSEID, 0);
  press(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT);
  move(SDL_TOUCH_MOUSEID, SDL_BUTTON_LMASK);
}

TEST_F(Input, TheWheelTurnedTowardsThePlayerGoesDownAList) {
  EXPECT_CALL(app, wheel(onStage, testing::Gt(0)));
  // SDL counts a turn towards the user as negative; the application is to get a positive amount.
  send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1, .mouseX = 100, .mouseY = 60}});
}

TEST_F(Input, OfHeldKeysOnlyBackspaceRepeats) {
  EXPECT_CALL(app, key(Key::back));
  EXPECT_CALL(app, key(Key::enter));
  EXPECT_CALL(app, key(Key::erase)).Times(2);
  for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_a, SDLK_RETURN, SDLK_BACKSPACE}) hold(code);
}

}  // namespace
}  // namespace verbolina
