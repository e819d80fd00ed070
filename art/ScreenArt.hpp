#pragma once

#include "art/catalog/SpriteCatalog.hpp"

#include <cairo.h>

namespace art {

inline constexpr int BACKGROUNDS = 4;

void PaintBackground(cairo_t* cr, int index, double width, double height);
void PaintMapButton(cairo_t* cr, MapButtonArt face, double size);
void PaintMapStar(cairo_t* cr, bool earned, double size);
void PaintMapMarker(cairo_t* cr, double width, double height);

} // namespace art
