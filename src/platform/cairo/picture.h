#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/cairo/fonts.h"
#include "platform/platform.h"

namespace verbolina {

class CairoCanvas;

// A screenful of pixels that an application draws itself on.
class Picture {
 public:
  // Someone else's memory, which outlives the picture: 0x00RRGGBB, in rows `stride` bytes apart.
  struct Pixels {
    void* data;
    int width, height, stride;
  };

  Picture(CairoFonts& fonts, int widthPx, int heightPx);
  Picture(CairoFonts& fonts, Pixels pixels);
  ~Picture();

  void paint(Application& app);
  // As 0xRRGGBB.
  std::uint32_t pixel(int x, int y) const;
  bool savePng(const std::filesystem::path& path) const;

 private:
  std::unique_ptr<CairoCanvas> canvas;
};

}  // namespace verbolina
