#pragma once

#include "art/catalog/SpriteCatalog.hpp"

#include <cairo.h>

namespace glimmerix::art {

void PaintPanel(cairo_t* cr, PanelArt panel, double width, double height, double slice);
void PaintButton(cairo_t* cr, ButtonArt button, double width, double height);
// Even variants are tracks, odd ones the fills of the BarArt variant / 2.
void PaintBar(cairo_t* cr, int variant, double width, double height);
void PaintBooster(cairo_t* cr, BoosterArt booster, double size);
void PaintPointer(cairo_t* cr, PointerArt pointer, double width, double height);

} // namespace glimmerix::art
