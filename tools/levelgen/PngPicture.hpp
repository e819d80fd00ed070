#pragma once

#include <cairo.h>

#include <functional>
#include <string>

// The level tool's pictures share one look: a dark background, one font,
// written as a PNG.
class PngPicture {
public:
    // Draws on a fresh picture of that size and writes it; false when it
    // cannot be written.
    static bool Write(int width, int height, double fontSize, const std::string& path,
        const std::function<void(cairo_t*)>& draw);
};
