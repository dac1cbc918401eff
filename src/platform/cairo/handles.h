/*
 * Ties cairo surfaces and contexts to owners that release them with cairo's own functions.
 */
#pragma once

#include <cairo.h>

#include "platform/canvas.h"
#include "platform/native/owned.h"

namespace verbolina {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

struct CairoImage : Image {
  Surface surface;
};

}  // namespace verbolina
