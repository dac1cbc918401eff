#pragma once

#include <map>

#include "platform/cairo/handles.h"

namespace verbolina {

// A shape rasterised once, to be stamped in any colour. `left` and `top` are its offset from the pen.
struct Stencil {
  Surface coverage;  // null for a shape without ink
  int left = 0, top = 0;
};

// Starts afresh when it is full: an animation makes new shapes in every frame, and making one again is cheap.
template <class Key>
class StencilCache {
 public:
  // The result holds until the next call.
  const Stencil& get(const Key& key, auto make) {
    if (const auto found = stencils.find(key); found != stencils.end()) return found->second;
    if (bytes > maxBytes) {
      stencils.clear();
      bytes = 0;
    }
    const Stencil& stencil = stencils[key] = make();
    bytes += bookkeepingBytes;
    if (const auto surface = stencil.coverage.get()) {
      bytes += cairo_image_surface_get_stride(surface) * cairo_image_surface_get_height(surface);
    }
    return stencil;
  }

 private:
  static constexpr std::size_t maxBytes = 1 << 20, bookkeepingBytes = 800;

  std::map<Key, Stencil> stencils;
  std::size_t bytes = 0;
};

}  // namespace verbolina
