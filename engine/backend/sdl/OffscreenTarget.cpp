#include "engine/backend/sdl/OffscreenTarget.hpp"

#include "engine/Log.hpp"

#include <SDL_image.h>

#include <string>

namespace eng {

OffscreenTarget::OffscreenTarget(int width, int height)
{
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    if (!renderer) {
        Log::Write(std::string("Cannot draw offscreen: ") + SDL_GetError());
    }
}

OffscreenTarget::~OffscreenTarget()
{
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
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file)
{
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, viewport.w, viewport.h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) {
        ok = IMG_SavePNG(shot, file.c_str()) == 0;
    }
    if (shot) {
        SDL_FreeSurface(shot);
    }
    if (ok) {
        Log::Write("Screenshot written to " + file.string());
    } else {
        Log::Write("Cannot write the screenshot " + file.string() + ": " + SDL_GetError());
    }
    return ok;
}

} // namespace eng
