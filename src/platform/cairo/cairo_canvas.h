#pragma once

#include <array>
#include <vector>

#include "platform/cairo/stencil.h"

namespace verbolina {

class Typefaces;

// Upright rectangles and text, which are nearly all of a frame, are set on whole pixels and stamped from
// stencils: sharper, and several times faster, than filling their outlines.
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
  struct Mask {
    Slab slab;
    std::vector<Surface> corners;
  };

  bool upright() const;
  bool drawable() const;
  Slab snap(Rect rect, double radius) const;
  void fillSlab(Slab slab);
  void stamp(const Stencil& stencil, Point pen);
  void setColor(Color color);
  void inLocalUnits(auto draw);

  Typefaces& typefaces;
  Surface surface;
  Context context;
  cairo_t* cr = nullptr;
  Transform stageToPixels, toPixels;
  std::vector<Mask> masks;
  StencilCache<std::array<double, 3>> slabs;
};

}  // namespace verbolina
