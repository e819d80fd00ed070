/*
 * Paints the icon as vector art and turns it into pixels or a PNG. DrawAppIcon allocates a cleared
 * square picture and runs PaintAppIcon on it, while SavePng writes out a finished picture. Both go
 * through WithSurface, which lets Cairo work straight on the picture's own pixel memory.
 */
#include "art/AppIcon.hpp"

#include "art/JewelArt.hpp"
#include "art/Pen.hpp"

namespace glimmerix::art {

namespace {

constexpr double TILE_MARGIN = 0.04;
constexpr double TILE_RADIUS = 0.22;
constexpr double JEWEL_SIZE = 0.74;
constexpr double JEWEL_OFFSET = 0.06;
constexpr double STAR_SIZE = 0.42;
constexpr int ICON_JEWEL_COLOUR = 0;

// The surface borrows the pixels, so `paint` must not keep it or resize the picture.
void WithSurface(Picture& picture, const auto& paint)
{
    const int stride = picture.width * static_cast<int>(sizeof(uint32_t));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, picture.width, picture.height, stride);
    paint(surface);
    cairo_surface_destroy(surface);
}

} // namespace

void PaintAppIcon(cairo_t* cr, double size)
{
    const double margin = size * TILE_MARGIN;
    RoundedRect(cr, margin, margin, size - 2 * margin, size - 2 * margin, size * TILE_RADIUS);
    FillVertical(cr, margin, size - margin, Hex(0x5A3FB8), Hex(0x1E1452));
    cairo_save(cr);
    const double jewel = size * JEWEL_SIZE;
    // At size 100 the jewel is 74 wide and starts at (7, 19): centred at 13, then moved 6 left and
    // 6 down to leave room for the star.
    cairo_translate(cr, (size - jewel) / 2 - size * JEWEL_OFFSET, (size - jewel) / 2 + size * JEWEL_OFFSET);
    PaintJewel(cr, ICON_JEWEL_COLOUR, jewel);
    cairo_restore(cr);
    cairo_save(cr);
    const double star = size * STAR_SIZE;
    cairo_translate(cr, size - star - margin, margin);
    PaintStarJewel(cr, star);
    cairo_restore(cr);
}

Picture DrawAppIcon(int size)
{
    Picture picture;
    picture.width = size;
    picture.height = size;
    picture.pixels.assign(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
    WithSurface(picture, [size](cairo_surface_t* surface) {
        cairo_t* cr = cairo_create(surface);
        PaintAppIcon(cr, size);
        cairo_destroy(cr);
        // Cairo may hold drawing back, so it is flushed before the pixels are used.
        cairo_surface_flush(surface);
    });
    return picture;
}

bool SavePng(const Picture& picture, const std::filesystem::path& file)
{
    // Cairo needs writable memory and `picture` is const, hence the copy.
    Picture copy = picture;
    bool saved = false;
    WithSurface(copy, [&](cairo_surface_t* surface) {
        saved = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    });
    return saved;
}

} // namespace glimmerix::art
