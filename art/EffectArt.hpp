#pragma once

#include "art/catalog/SpriteCatalog.hpp"

#include <cairo.h>

namespace art {

void PaintEffect(cairo_t* cr, EffectArt effect, double width, double height);

} // namespace art
