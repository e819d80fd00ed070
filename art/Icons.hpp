#pragma once

#include "art/Pen.hpp"

#include <cairo.h>

namespace art {

enum class Icon { Play, Pause, Resume, Restart, Home, Next, Close, Music, Sound, Share, Clock, Lightning, Row, Padlock };

// Draws an icon centred at (cx, cy) in a box of side s, with a soft shadow.
void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double s, Rgb colour);
// The stroke through an icon that is switched off.
void DrawOffSlash(cairo_t* cr, double cx, double cy, double s);
// Bold text centred at (cx, cy), `size` units tall, with a dark outline.
void DrawLabel(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb colour);

} // namespace art
