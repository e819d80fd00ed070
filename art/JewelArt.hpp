#pragma once

#include <cairo.h>

namespace glimmerix::art {

inline constexpr int JEWEL_COLOURS = 7;

// Jewels are drawn in a box of `size` reference units, centred.
void PaintJewel(cairo_t* cr, int colour, double size);
void PaintMulticolorJewel(cairo_t* cr, double size);
void PaintStarJewel(cairo_t* cr, double size);

} // namespace glimmerix::art
