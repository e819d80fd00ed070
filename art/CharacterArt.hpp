#pragma once

#include "art/catalog/SpriteCatalog.hpp"

#include <cairo.h>

namespace glimmerix::art {

// The bosses in boss-number order, each with its own outline and colours.
void PaintBoss(cairo_t* cr, int index, double size);
void PaintCharacter(cairo_t* cr, CharacterArt which, double width, double height);
void PaintCrackedGlass(cairo_t* cr, double width, double height);

} // namespace glimmerix::art
