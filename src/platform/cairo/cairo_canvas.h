#pragma once

#include <array>
#include <vector>

#include <pixman.h>

#include "platform/cairo/stencil.h"

namespace verbolina {

class Typefaces;

// Upright rectangles and text, which are nearly all of a frame, are set on whole pixels and stamped from
// stencils: sharper, and several times faster, than filling their outlines. Inside upright masks, pixman
// stamps and fills them without cairo in between.
class CairoCanvas : public Canvas {
 public:
  CairoCanvas(Typefaces& typefaces, Surface target);

  cairo_surface_t* target() const { return surface.get(); }
  void beginFrame(Color backdrop);
  void endFrame();

  void setTransform(const Transform& transform) override;
  void pushMask(Rect rect, double radius) override;
  void popMask() override;
  void fillRect(Rect rect, double radius, Color color) override;
  void strokeRect(Rect rect, double radius, double width, Color color) override;
  void fillPolygon(std::span<const Point> corners, Color color) override;
  void strokeLine(std::span<const Point> points, double width, LineCap cap, Color color) override;
  void drawText(std::string_view text, Point start, Font font, double size, Color color) override;
  void drawImage(const Image& image, Rect rect, double alpha) override;

 private:
  // An upright rounded rectangle in whole pixels.
  struct Slab {
    Rect box;
    double radius;
  };

  // Cairo is slow under a rounded clip. So a mask clips to its box, and its corners are put back afterwards.
  // `clip` is what all the masks leave open, in pixels; it is empty when one of them is not upright.
  struct Mask {
    Slab slab;
    std::vector<Surface> corners;
    Rect clip;
  };

  using PixmanImage = Owned<pixman_image_t, pixman_image_unref>;

  bool upright() const;
  bool drawable() const;
  Slab snap(Rect rect, double radius) const;
  void fillSlab(Slab slab);
  void stamp(const Stencil& stencil, Point pen);
  bool plainClip(Point corner) const;
  pixman_image_t* ink();
  bool composeDirectly(cairo_surface_t* coverage, Rect part, Point corner);
  bool fillOpaqueSlab(Slab slab);
  void setColor(Color color);
  void inLocalUnits(auto draw);

  Typefaces& typefaces;
  Surface surface;
  PixmanImage pixels;
  Color color;
  PixmanImage solid;  // `color`, made when first needed
  Context context;
  cairo_t* cr = nullptr;
  Transform stageToPixels, toPixels;
  std::vector<Mask> masks;
  StencilCache<std::array<double, 3>> slabs;
};

}  // namespace verbolina
