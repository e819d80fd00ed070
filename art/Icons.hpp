#pragma once

#include "art/Pen.hpp"

#include <cairo.h>

namespace glimmerix::art {

enum class Icon { Play, Pause, Resume, Restart, Home, Next, Close, Music, Sound, Share, Clock, Lightning, Row, Padlock, PlusFive };

// Draws an icon centred at (cx, cy) in a box of side s, with a soft shadow.
void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double s, Rgb colour);
// The stroke through an icon that is switched off.
void DrawOffSlash(cairo_t* cr, double cx, double cy, double s);

} // namespace glimmerix::art
