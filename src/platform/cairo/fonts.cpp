/*
 * Measures text by adding up advances in ems, skipping the same characters as
 * `CairoCanvas::drawText`, so that a measured width agrees with where the pen ends up.
 */
#include "platform/cairo/fonts.h"

#include "platform/cairo/typefaces.h"
#include "platform/utf8.h"

namespace verbolina {

CairoFonts::CairoFonts() : typefaces(std::make_unique<Typefaces>()) {}

CairoFonts::~CairoFonts() = default;

double CairoFonts::width(std::string_view text, Font font, double size) {
  double ems = 0;
  for (const char32_t character : decodeUtf8(text)) {
    if (const auto shown = typefaces->shown(font, character)) ems += typefaces->advance(font, *shown);
  }
  return ems * size;
}

}  // namespace verbolina
