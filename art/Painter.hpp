#pragma once

#include "art/catalog/SpriteCatalog.hpp"
#include "engine/PictureSource.hpp"

#include <cairo.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace glimmerix::art {

// A drawn sprite: Cairo's ARGB32 pixels are the engine's bitmap words.
using Picture = eng::Bitmap;

// Paints the sprite; `cr` is in the sprite's reference units with the origin at
// its top-left corner.
void PaintSprite(cairo_t* cr, const SpriteInfo& info);

// The sprite at `scale` display pixels per reference unit (times its detail);
// empty for an unknown name.
Picture DrawSprite(std::string_view name, double scale);
Picture DrawSprite(const SpriteInfo& info, double scale);

// Every sprite of the catalogue, in catalogue order, drawn on several threads.
std::vector<Picture> DrawAll(double scale);

// Pixels for a reference length at a scale, at least one.
int PixelSize(float reference, double scale);

} // namespace glimmerix::art
