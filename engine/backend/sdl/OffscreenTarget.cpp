/*
 * Gives the renderer a plain surface in memory to draw into, and turns what any renderer drew into
 * a PNG. The surface and its software renderer are made and destroyed as a pair, and a failure of
 * either leaves the renderer null. SaveScreenshot works on any SDL renderer, reading its pixels
 * back and handing them to Cairo.
 */
#include "engine/backend/sdl/OffscreenTarget.hpp"

#include "engine/Log.hpp"

#include <cairo.h>

#include <string>
#include <vector>

namespace eng {

OffscreenTarget::OffscreenTarget(int width, int height)
{
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    // Also reached when the surface could not be made, so one warning covers both failures.
    if (!renderer) {
        Log::Warn(std::string("Cannot draw offscreen: ") + SDL_GetError());
    }
}

OffscreenTarget::~OffscreenTarget()
{
    // The renderer draws into the surface, so it has to go first.
    if (renderer) {
        SDL_DestroyRenderer(renderer);
    }
    if (surface) {
        SDL_FreeSurface(surface);
    }
}

int OffscreenTarget::Width() const
{
    return surface ? surface->w : 0;
}

int OffscreenTarget::Height() const
{
    return surface ? surface->h : 0;
}

uint32_t OffscreenTarget::PixelAt(int x, int y) const
{
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) {
        return 0;
    }
    // The pitch counts bytes, so the row is found through a byte pointer and only then read as
    // 32-bit words.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file)
{
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    // SDL's ARGB8888 is one native-endian word per pixel, as Cairo keeps it;
    // the frame is opaque, so Cairo's RGB24 ignores whatever alpha comes back.
    const int pitch = viewport.w * static_cast<int>(sizeof(uint32_t));
    std::vector<uint32_t> pixels(static_cast<size_t>(viewport.w) * static_cast<size_t>(viewport.h));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch) != 0) {
        Log::Warn("Cannot read the frame for the screenshot " + file.string() + ": " + SDL_GetError());
        return false;
    }
    // Cairo borrows the pixels without copying them, so the vector must outlive this surface.
    cairo_surface_t* shot = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                CAIRO_FORMAT_RGB24, viewport.w, viewport.h, pitch);
    const cairo_status_t status = cairo_surface_write_to_png(shot, file.c_str());
    cairo_surface_destroy(shot);
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::Warn("Cannot write the screenshot " + file.string() + ": " + cairo_status_to_string(status));
        return false;
    }
    Log::Write("Screenshot written to " + file.string());
    return true;
}

} // namespace eng
