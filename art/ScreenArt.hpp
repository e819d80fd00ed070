#pragma once

#include "art/catalog/SpriteCatalog.hpp"

#include <cairo.h>

namespace glimmerix::art {

inline constexpr int BACKGROUNDS = 4;

void PaintBackground(cairo_t* cr, int index, double width, double height);
void PaintMapButton(cairo_t* cr, MapButtonArt face, double size);
void PaintMapStar(cairo_t* cr, bool earned, double size);
void PaintMapMarker(cairo_t* cr, double width, double height);
// The road between the map's buttons: a row's trail with its first `walked`
// stretches lit, and the bend down to the next row.
void PaintMapTrail(cairo_t* cr, int walked, double height);
void PaintMapBend(cairo_t* cr, bool walked, double width);

} // namespace glimmerix::art
