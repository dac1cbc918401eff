#include "platform/desktop/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/cairo/picture.h"
#include "platform/native/owned.h"

namespace verbolina {
namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

void startVideo() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The close button asks the app, which may ask the player; the app ends by its own SDL_QUIT.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Left to choose, SDL would fall back on a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO)) fail("cannot reach a display");
  // X11 takes plain pixels, which spares loading OpenGL: two thirds of the start and four fifths of the
  // memory.
  if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

int scaled(double units, double scale) { return static_cast<int>(std::lround(units * scale)); }

// Most of the screen's height, which suits a display of any density.
double firstScale() {
  SDL_Rect screen;
  return SDL_GetDisplayUsableBounds(0, &screen) ? 1 : 0.85 * screen.h / stageArea.height;
}

void paintOn(SDL_Surface& surface, CairoFonts& fonts, Application& app) {
  Picture(fonts, {surface.pixels, surface.w, surface.h, surface.pitch}).paint(app);
}

}  // namespace

Window::Window(const char* title, CairoFonts& fonts) : fonts(fonts) {
  startVideo();
  const double scale = firstScale();
  window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, scaled(stageArea.width, scale),
                       scaled(stageArea.height, scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) fail("cannot open a window");
  SDL_SetWindowMinimumSize(window, scaled(stageArea.width, 0.5), scaled(stageArea.height, 0.5));
  hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

Window::~Window() {
  SDL_FreeCursor(hand);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::paint(Application& app) {
  SDL_Surface* const screen = SDL_GetWindowSurface(window);
  if (!screen) fail("cannot draw in the window");
  if (screen->format->format == SDL_PIXELFORMAT_RGB888) {
    paintOn(*screen, fonts, app);
  } else {
    const Owned<SDL_Surface, SDL_FreeSurface> frame(
        SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_RGB888));
    if (!frame) fail("cannot draw in the window");
    paintOn(*frame, fonts, app);
    SDL_BlitSurface(frame.get(), nullptr, screen, nullptr);
  }
  SDL_UpdateWindowSurface(window);
}

void Window::showHand(bool shown) {
  SDL_Cursor* const cursor = shown ? hand : SDL_GetDefaultCursor();
  if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
}

Transform Window::toStage() const {
  int width, height;
  SDL_GetWindowSize(window, &width, &height);
  return fitStage(width, height).inverse();
}

double Window::frameMs() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  return 1000.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

}  // namespace verbolina
