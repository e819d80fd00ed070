/*
 * Declares the one entry point that paints an effect sprite.
 */
#pragma once

#include "art/catalog/SpriteCatalog.hpp"

#include <cairo.h>

namespace glimmerix::art {

void PaintEffect(cairo_t* cr, EffectArt effect, double width, double height);

} // namespace glimmerix::art
