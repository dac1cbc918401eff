/*
 * Measures characters and turns them into coverage stencils with FreeType. `glyph` splits a
 * transform into a whole-pixel pen and a pose rounded to small steps, and on a cache miss
 * `rasterise` and `fill` draw that pose. Outlines are loaded in font units and scaled by the
 * pose's matrix, so a face keeps no size between calls.
 */
#include "platform/cairo/typefaces.h"

#include FT_OUTLINE_H

#include <stdexcept>

#include "platform/glyphs.h"
#include "platform/native/assets.h"

namespace verbolina {
namespace {

constexpr int sizeSteps = 8, penSteps = 4;
constexpr int maxGlyphSide = 4096;
// FreeType counts positions in 64ths of a pixel and factors in 65536ths, with y upwards.
constexpr int ftPixel = 64, ftOne = 0x10000;

FT_Library startFreeType() {
  FT_Library library;
  if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
  return library;
}

// Negative positions go down as well: -10 gives -1, where integer division would give 0.
int floorPixel(FT_Pos position) { return static_cast<int>(std::floor(position / double{ftPixel})); }

Stencil fill(FT_Library library, FT_Outline& outline) {
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  const int left = floorPixel(box.xMin), bottom = floorPixel(box.yMin);
  // An outline from -10 to 130 touches pixels -1 to 2, so it is 4 wide.
  const int width = floorPixel(box.xMax) + 1 - left, height = floorPixel(box.yMax) + 1 - bottom;
  if (outline.n_points == 0 || width > maxGlyphSide || height > maxGlyphSide) return {};

  Surface coverage(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
  const FT_Bitmap bitmap{.rows = static_cast<unsigned>(height),
                         .width = static_cast<unsigned>(width),
                         .pitch = cairo_image_surface_get_stride(coverage.get()),
                         .buffer = cairo_image_surface_get_data(coverage.get()),
                         .num_grays = 256,
                         .pixel_mode = FT_PIXEL_MODE_GRAY};
  FT_Outline_Translate(&outline, -left * ftPixel, -bottom * ftPixel);
  FT_Outline_Get_Bitmap(library, &outline, &bitmap);
  cairo_surface_mark_dirty(coverage.get());
  // Here y turns downwards: with the bottom at -3 and a height of 12, the top is -9, nine pixels
  // above the baseline.
  return {std::move(coverage), left, -bottom - height};
}

}  // namespace

Typefaces::Typefaces()
    : library(startFreeType()),
      faces{load("Inter-SemiBold.otf"), load("Inter-ExtraBold.otf"), load("MaterialIcons-Regular.ttf")} {}

Typefaces::Face Typefaces::load(const char* file) const {
  const auto path = assetPath(file);
  FT_Face outlines;
  if (FT_New_Face(library.get(), path.c_str(), 0, &outlines)) {
    throw std::runtime_error("cannot read the font " + path.string());
  }
  return {Owned<FT_FaceRec, FT_Done_Face>(outlines)};
}

std::optional<char32_t> Typefaces::shown(Font font, char32_t character) {
  const FT_Face outlines = face(font).outlines.get();
  return shownAs(character, [outlines](char32_t each) { return FT_Get_Char_Index(outlines, each) != 0; });
}

double Typefaces::advance(Font font, char32_t character) {
  const FT_Face outlines = face(font).outlines.get();
  const auto [entry, fresh] = face(font).advances.try_emplace(character);
  // Font units over units per em give ems: 600 of 1000 is 0.6. A character that fails to load
  // keeps 0 and is not tried again.
  if (fresh && !FT_Load_Char(outlines, character, FT_LOAD_NO_SCALE)) {
    entry->second = static_cast<double>(outlines->glyph->metrics.horiAdvance) / outlines->units_per_EM;
  }
  return entry->second;
}

Typefaces::Placed Typefaces::glyph(Font font, char32_t character, const Transform& toPixels) {
  const auto size = [](double pixels) { return std::lround(pixels * sizeSteps); };
  const auto step = [](double pixels) { return std::round(pixels * penSteps) / penSteps; };
  // A level baseline is sharpest on a whole pixel.
  const Point exact{step(toPixels.e), toPixels.b == 0 ? std::round(toPixels.f) : step(toPixels.f)};
  // At x 10.6 the nearest quarter is 10.5, so the pen stands at 10 and the pose holds 2 quarters.
  const Point pen{std::floor(exact.x), std::floor(exact.y)};
  const Point within = (exact - pen) * penSteps;
  const Pose pose{font,
                  character,
                  size(toPixels.a),
                  size(toPixels.b),
                  size(toPixels.c),
                  size(toPixels.d),
                  std::lround(within.x),
                  std::lround(within.y)};
  return {stencils.get(pose, [&] { return rasterise(pose); }), pen};
}

Stencil Typefaces::rasterise(const Pose& pose) {
  const FT_Face outlines = face(pose.font).outlines.get();
  if (FT_Load_Char(outlines, pose.character, FT_LOAD_NO_SCALE)) return {};
  const auto factor = [&](long size) {
    // For 16 pixels an em, `size` is 128; with 1000 units per em the factor is 67108, which takes
    // 1000 units to about 1024, or 16 pixels in 64ths.
    return size * ftPixel * ftOne / (sizeSteps * outlines->units_per_EM);
  };
  // The mixed terms change sign because FreeType's y points up and the canvas's down; the shift in
  // y below does so for the same reason.
  const FT_Matrix matrix{factor(pose.a), -factor(pose.c), -factor(pose.b), factor(pose.d)};
  FT_Outline& outline = outlines->glyph->outline;
  FT_Outline_Transform(&outline, &matrix);
  FT_Outline_Translate(&outline, pose.x * ftPixel / penSteps, -pose.y * ftPixel / penSteps);
  return fill(library.get(), outline);
}

}  // namespace verbolina
