/*
 * Sets up an opaque cairo canvas with background and font, lets the caller's function draw on it
 * and saves the result as a PNG.
 */
#include "tools/levelgen/PngPicture.hpp"

#include "art/Pen.hpp"

#include <memory>

using namespace glimmerix;

bool PngPicture::Write(int width, int height, double fontSize, const std::string& path,
    const std::function<void(cairo_t*)>& draw)
{
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cr = context.get();
    art::SetColor(cr, art::Hex(0x1B1F3A));
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, fontSize);
    draw(cr);
    cairo_surface_flush(surface.get());
    // Cairo keeps an error in the surface instead of returning null, so a surface that could not
    // be created also ends here as false.
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}
