/*
 * Loads a whole PNG into memory in the constructor and then serves single pixels by column and
 * row; a failed load leaves the size at zero and Empty true.
 */
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

// A PNG read back through Cairo: one native-endian ARGB word per pixel, rows
// top to bottom; empty when the file cannot be read.
struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    explicit PngPicture(const std::filesystem::path& file)
    {
        cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
            cairo_surface_flush(surface);
            width = cairo_image_surface_get_width(surface);
            height = cairo_image_surface_get_height(surface);
            const int stride = cairo_image_surface_get_stride(surface);
            const unsigned char* data = cairo_image_surface_get_data(surface);
            for (int y = 0; y < height; ++y) {
                // Cairo may pad its rows, so a row starts at a multiple of the stride, not of
                // width times four. The copy drops the padding.
                const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
                pixels.insert(pixels.end(), row, row + width);
            }
        }
        cairo_surface_destroy(surface);
    }

    bool Empty() const { return pixels.empty(); }
    // The caller keeps x below width and y below height, so an empty picture has to be ruled out
    // first.
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};
