#pragma once

#include "platform/cairo/fonts.h"
#include "platform/platform.h"

struct SDL_Cursor;
struct SDL_Window;

namespace verbolina {

class Window {
 public:
  // Throws std::runtime_error where there is no display.
  Window(const char* title, CairoFonts& fonts);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  void paint(Application& app);
  void showHand(bool shown);
  // From the coordinates of SDL's events.
  Transform toStage() const;
  double frameMs() const;

 private:
  CairoFonts& fonts;
  SDL_Window* window;
  SDL_Cursor* hand;
};

}  // namespace verbolina
