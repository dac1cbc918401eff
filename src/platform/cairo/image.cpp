/*
 * Turns PNG or JPEG bytes into a cairo surface. `decodeImage` reads the sides from the header
 * first, so an oversized image is turned away before its pixels are decoded, and then has
 * SDL_image decode it as the type the header named. Failure at any step gives null.
 */
#include "platform/cairo/image.h"

#include <SDL_image.h>

#include <optional>

#include "platform/cairo/handles.h"
#include "platform/network.h"

namespace verbolina {
namespace {

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

struct Header {
  const char* type;
  std::uint32_t width, height;
};

std::uint32_t bigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return value;
}

std::optional<Header> pngHeader(std::string_view bytes) {
  // The signature takes 8 bytes, the chunk's length and name 8 more; the width follows at 16 and
  // the height at 20.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return {};
  return Header{"PNG", bigEndian(bytes.substr(16, 4)), bigEndian(bytes.substr(20, 4))};
}

// Walks the segments up to the frame header. Markers without a length have no business before it.
std::optional<Header> jpegHeader(std::string_view bytes) {
  // The nine bytes reach from the marker to the end of the width.
  for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) break;
    // 0xC4 and 0xCC lie among the frame headers but introduce tables.
    if (marker < 0xD0 && marker != 0xC4 && marker != 0xCC) {
      return Header{"JPG", bigEndian(bytes.substr(at + 7, 2)), bigEndian(bytes.substr(at + 5, 2))};
    }
    // A second 0xFF is padding and is stepped over singly. Otherwise the length includes its own
    // two bytes but not the marker: 16 moves on by 18.
    at += marker == 0xFF ? 1 : 2 + bigEndian(bytes.substr(at + 2, 2));
  }
  return {};
}

std::optional<Header> readHeader(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return pngHeader(bytes);
  if (bytes.starts_with("\xFF\xD8")) return jpegHeader(bytes);
  return {};
}

Surface toCairo(SDL_Surface& decoded) {
  const SdlSurface argb(SDL_ConvertSurfaceFormat(&decoded, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return nullptr;
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h));
  // Cairo expects colours already multiplied by alpha, which SDL's are not. A result other than 0
  // means failure.
  if (SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                           SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(surface.get()),
                           cairo_image_surface_get_stride(surface.get()))) {
    return nullptr;
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

}  // namespace

std::shared_ptr<const Image> decodeImage(std::string_view bytes) {
  const auto header = readHeader(bytes);
  if (!header || std::max(header->width, header->height) > Network::maxImageSide) return nullptr;
  SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // SDL_TRUE has the stream closed by this call, even when decoding fails.
  const SdlSurface decoded(IMG_LoadTyped_RW(stream, SDL_TRUE, header->type));
  if (!decoded) return nullptr;
  const auto image = std::make_shared<CairoImage>();
  image->surface = toCairo(*decoded);
  return image->surface ? image : nullptr;
}

}  // namespace verbolina
