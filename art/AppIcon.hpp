#pragma once

#include "art/Painter.hpp"

#include <filesystem>

namespace glimmerix::art {

// The application's icon: a jewel and the star on a rounded tile, drawn at
// any size from the game's own art (the window icon, the desktop's icons).
void PaintAppIcon(cairo_t* cr, double size);
Picture DrawAppIcon(int size);

// Writes a picture as a PNG through Cairo; false when the file cannot be written.
bool SavePng(const Picture& picture, const std::filesystem::path& file);

} // namespace glimmerix::art
