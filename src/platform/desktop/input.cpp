#include "platform/desktop/input.h"

#include <SDL.h>

namespace verbolina {
namespace {

constexpr double wheelNotch = 48;  // stage units

std::optional<Key> keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::back;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Key::menu;
    case SDLK_FIND:
    case SDLK_AC_SEARCH: return Key::search;
    case SDLK_BACKSPACE: return Key::erase;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    default: return {};
  }
}

// Only erasing repeats: a held Escape would run through every dialog and out of the app.
void deliverKey(const SDL_KeyboardEvent& event, Application& app) {
  const auto key = keyOf(event.keysym.sym);
  if (key && (!event.repeat || key == Key::erase)) app.key(*key);
}

}  // namespace

// SDL reports the first finger as a mouse too, with an id of its own, and moves it into place before it
// comes down. That move is dropped, since a finger does not hover.
void deliverInput(const SDL_Event& event, const Transform& toStage, Application& app) {
  using Kind = PointerEvent::Kind;
  const auto at = [&](double x, double y) { return toStage.apply(Point{x, y}); };
  const auto point = [&](Kind kind, const auto& mouse) {
    app.pointer({kind, at(mouse.x, mouse.y), mouse.which == SDL_TOUCH_MOUSEID});
  };

  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID || event.motion.state) point(Kind::move, event.motion);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        point(event.button.state ? Kind::down : Kind::up, event.button);
      break;
    case SDL_MOUSEWHEEL:
      app.wheel(at(event.wheel.mouseX, event.wheel.mouseY), -event.wheel.preciseY * wheelNotch);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) app.pointer({Kind::leave});
      break;
    case SDL_KEYDOWN: deliverKey(event.key, app); break;
    case SDL_TEXTINPUT: app.type(event.text.text); break;
  }
}

}  // namespace verbolina
