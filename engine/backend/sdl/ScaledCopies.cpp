/*
 * Keeps pictures redrawn at their shown size as render-target textures. Get sends small sizes to a
 * map keyed by picture and size, and large ones to a single scratch texture that is painted on
 * each call. Both go through Paint, which borrows the renderer in mid-frame and restores its
 * state. Within a frame, Get and Keep mark the copies in use; EndFrame then destroys the unmarked
 * ones and the scratch.
 */
#include "engine/backend/sdl/ScaledCopies.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <string>

namespace eng {

namespace {

// Copies up to this many pixels are kept (a HUD panel, a tile, a button);
// larger ones are drawn into the scratch picture each time.
constexpr int KEPT_PIXELS = 256 * 256;

} // namespace

size_t ScaledCopies::KeyHash::operator()(const Key& key) const
{
    constexpr size_t MIX = 0x9E3779B97F4A7C15ull;
    size_t h = std::hash<uint64_t>()(key.picture);
    // The width is shifted so that swapped sizes differ: 64 x 32 gives 4194336 before mixing, 32 x
    // 64 gives 2097216.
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
    SDL_DestroyTexture(scratch);
    scratch = nullptr;
    scratchWidth = 0;
    scratchHeight = 0;
}

bool ScaledCopies::Large(int width, int height)
{
    // A copy of 256 x 256 is 65536 pixels and still kept; 257 x 256 is 65792 and goes to the
    // scratch.
    return static_cast<long>(width) * height > KEPT_PIXELS;
}

ScaledCopies::Copy ScaledCopies::Get(uint64_t picture, int width, int height, SDL_BlendMode blend, const Painter& paint)
{
    if (Large(width, height)) {
        return FromScratch(width, height, blend, paint);
    }
    // A missing key is inserted here with no texture, and the first use paints it. An entry whose
    // texture was refused stays null, and callers get a copy without a texture.
    Kept& copy = copies[Key{picture, width, height}];
    copy.used = true;
    if (!copy.tried) {
        copy.tried = true;
        copy.texture = MakeTarget(width, height);
        if (copy.texture) {
            Paint(copy.texture, width, height, blend, paint);
        }
    }
    return {copy.texture, {0, 0, width, height}};
}

ScaledCopies::Copy ScaledCopies::FromScratch(int width, int height, SDL_BlendMode blend, const Painter& paint)
{
    // Each side grows on its own and never shrinks here: 800 x 100 followed by 300 x 600 makes an
    // 800 x 600 scratch.
    if (width > scratchWidth || height > scratchHeight) {
        SDL_DestroyTexture(scratch);
        scratchWidth = std::max(width, scratchWidth);
        scratchHeight = std::max(height, scratchHeight);
        scratch = MakeTarget(scratchWidth, scratchHeight);
    }
    // With the sizes back at zero, the next call tries to make the texture again.
    if (!scratch) {
        scratchWidth = 0;
        scratchHeight = 0;
        return {};
    }
    Paint(scratch, width, height, blend, paint);
    return {scratch, {0, 0, width, height}};
}

SDL_Texture* ScaledCopies::MakeTarget(int width, int height)
{
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        Log::Write(std::string("Cannot make a scaled copy of a picture: ") + SDL_GetError());
    }
    return texture;
}

// Draws into `texture` and puts back the target, viewport and clip the frame
// was drawing with (switching targets resets them).
void ScaledCopies::Paint(SDL_Texture* texture, int width, int height, SDL_BlendMode blend, const Painter& paint)
{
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
    // Without blending, the transparent fill replaces old pixels, such as those of the previous
    // picture in the scratch.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    const SDL_Rect region{0, 0, width, height};
    SDL_RenderFillRect(renderer, &region);
    paint(width, height);

    // The target goes back first, since setting it would undo a viewport and clip restored before
    // it.
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, drawBlend);
    SDL_SetTextureBlendMode(texture, blend);
}

void ScaledCopies::Keep(uint64_t picture, int width, int height)
{
    // Only marks a copy that exists; one not made yet is left to Get.
    if (const auto it = copies.find(Key{picture, width, height}); it != copies.end()) {
        it->second.used = true;
    }
}

void ScaledCopies::EndFrame()
{
    for (auto it = copies.begin(); it != copies.end();) {
        if (it->second.used) {
            // The mark lasts one frame, so a copy survives the next EndFrame only if it is marked
            // again.
            it->second.used = false;
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = copies.erase(it);
    }
    // Not kept between frames: a picture that stops being scaled (a backdrop
    // drawn again at its shown size) would otherwise hold both at once.
    SDL_DestroyTexture(scratch);
    scratch = nullptr;
    scratchWidth = 0;
    scratchHeight = 0;
}

} // namespace eng
