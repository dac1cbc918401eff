#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <optional>
#include <unordered_map>

#include "platform/cairo/stencil.h"

namespace verbolina {

// Glyphs straight from FreeType. Cairo's own text would round every letter to a whole pixel, and keep a font
// for every size that an animation passes through.
class Typefaces {
 public:
  struct Placed {
    const Stencil& stencil;
    Point pen;  // in whole pixels
  };

  Typefaces();

  // What to draw for a character of a text (see `shownAs`).
  std::optional<char32_t> shown(Font font, char32_t character);
  // In ems.
  double advance(Font font, char32_t character);
  // `toPixels` maps the em square, with the pen at its origin.
  Placed glyph(Font font, char32_t character, const Transform& toPixels);

 private:
  struct Face {
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    std::unordered_map<char32_t, double> advances;
  };

  struct Pose {
    Font font;
    char32_t character;
    long a, b, c, d;  // pixels to the em, in `sizeSteps`
    long x, y;        // the pen within its pixel, in `penSteps`

    friend auto operator<=>(const Pose&, const Pose&) = default;  // NOLINT(modernize-use-nullptr)
  };

  Face load(const char* file) const;
  Face& face(Font font) { return faces[static_cast<int>(font)]; }
  Stencil rasterise(const Pose& pose);

  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  std::array<Face, 3> faces;
  StencilCache<Pose> stencils;
};

}  // namespace verbolina
