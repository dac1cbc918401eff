#pragma once

#include <memory>

#include "platform/canvas.h"

namespace verbolina {

class Typefaces;

class CairoFonts : public Fonts {
 public:
  // Throws std::runtime_error if a font is missing from the assets.
  CairoFonts();
  ~CairoFonts() override;

  double width(std::string_view text, Font font, double size) override;

 private:
  friend class Picture;

  std::unique_ptr<Typefaces> typefaces;
};

}  // namespace verbolina
