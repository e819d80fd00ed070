#pragma once

#include "art/catalog/SpriteCatalog.hpp"

#include <cairo.h>

namespace glimmerix::art {

// Cells and their overlays fill a square of `size` reference units.
void PaintCell(cairo_t* cr, int cellType, double size);
void PaintCellOverlay(cairo_t* cr, CellOverlayArt overlay, double size);

// Frame pieces; the variant is the edge index (bottom, top, left, right) or
// the corner index of FRAME_CORNERS.
void PaintFrameEdge(cairo_t* cr, int edge, double width, double height);
void PaintFrameOuterCorner(cairo_t* cr, int corner, double thickness);
void PaintFrameInnerCorner(cairo_t* cr, int corner, double thickness);

} // namespace glimmerix::art
