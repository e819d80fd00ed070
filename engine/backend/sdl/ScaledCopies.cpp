#include "engine/backend/sdl/ScaledCopies.hpp"

#include "engine/Log.hpp"

#include <string>

namespace eng {

size_t ScaledCopies::KeyHash::operator()(const Key& key) const
{
    constexpr size_t MIX = 0x9E3779B97F4A7C15ull;
    size_t h = std::hash<uint64_t>()(key.picture);
    h ^= (static_cast<size_t>(key.width) << 16 ^ static_cast<size_t>(key.height)) + MIX + (h << 6) + (h >> 2);
    return h;
}

ScaledCopies::ScaledCopies(SDL_Renderer* r) : renderer(r) {}

ScaledCopies::~ScaledCopies()
{
    Clear();
}

void ScaledCopies::Clear()
{
    for (auto& [key, copy] : copies) {
        SDL_DestroyTexture(copy.texture);
    }
    copies.clear();
}

SDL_Texture* ScaledCopies::Get(uint64_t picture, int width, int height, SDL_BlendMode blend, const Painter& paint)
{
    Copy& copy = copies[Key{picture, width, height}];
    copy.used = true;
    if (!copy.tried) {
        copy.tried = true;
        copy.texture = Paint(width, height, blend, paint);
    }
    return copy.texture;
}

// Draws into a new target and puts back the target, viewport and clip the
// frame was drawing with (switching targets resets them).
SDL_Texture* ScaledCopies::Paint(int width, int height, SDL_BlendMode blend, const Painter& paint)
{
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        Log::Write(std::string("Cannot make a scaled copy of a picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &drawBlend);

    SDL_SetRenderTarget(renderer, texture);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    paint(width, height);

    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, drawBlend);
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
}

void ScaledCopies::Keep(uint64_t picture, int width, int height)
{
    if (const auto it = copies.find(Key{picture, width, height}); it != copies.end()) {
        it->second.used = true;
    }
}

void ScaledCopies::EndFrame()
{
    for (auto it = copies.begin(); it != copies.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = copies.erase(it);
    }
}

} // namespace eng
