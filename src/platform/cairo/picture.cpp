/*
 * Lets an application draw itself into memory of cairo's or of the caller's, and reads the result
 * back as single pixels or a PNG file. `paint` puts the drawing between `beginFrame` and
 * `endFrame`, whose flush leaves the pixels ready to be read.
 */
#include "platform/cairo/picture.h"

#include "platform/cairo/cairo_canvas.h"

namespace verbolina {

Picture::Picture(CairoFonts& fonts, int widthPx, int heightPx)
    : canvas(std::make_unique<CairoCanvas>(
          *fonts.typefaces, Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, widthPx, heightPx)))) {}

Picture::Picture(CairoFonts& fonts, Pixels pixels)
    : canvas(std::make_unique<CairoCanvas>(
          *fonts.typefaces, Surface(cairo_image_surface_create_for_data(
                                static_cast<unsigned char*>(pixels.data), CAIRO_FORMAT_RGB24, pixels.width,
                                pixels.height, pixels.stride)))) {}

Picture::~Picture() = default;

void Picture::paint(Application& app) {
  canvas->beginFrame(app.backdrop());
  app.draw(*canvas);
  canvas->endFrame();
}

std::uint32_t Picture::pixel(int x, int y) const {
  // The stride is in bytes, so the row is found before the cast to pixels. Neither `x` nor `y` is
  // checked against the size.
  const auto row =
      cairo_image_surface_get_data(canvas->target()) + y * cairo_image_surface_get_stride(canvas->target());
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

bool Picture::savePng(const std::filesystem::path& path) const {
  return cairo_surface_write_to_png(canvas->target(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace verbolina
