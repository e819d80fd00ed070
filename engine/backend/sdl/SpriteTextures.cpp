/*
 * Turns pictures into textures on first request and hands out the stored ones afterwards. Find and
 * FindShown both go through Ensure, which paints at the current scale; FindShown also notes the
 * size asked for, and EndFrame uses those notes to repaint a picture at the size it is shown.
 * Prepare drops the textures when the scale changes, so Sprite pointers from before that must not
 * be kept. The renderer has to outlive the object, because the destructor still frees textures.
 */
#include "engine/backend/sdl/SpriteTextures.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <string>

namespace eng {

namespace {

constexpr uint32_t ALPHA_SHIFT = 24;
constexpr uint32_t OPAQUE = 255;
// Frames a picture must keep one size before it is drawn again at that size:
// long enough that animations passing through a size do not trigger it.
constexpr int STEADY_FRAMES = 20;
// No texture larger than this a side, whatever the layout asks.
constexpr int MAX_SIDE = 4096;

// Asks the renderer by trial: setting the custom blend mode on a 1 x 1 texture fails where it is
// not supported. Without a probe texture the answer is no, which leads to straight alpha.
bool SupportsPremultiplied(SDL_Renderer* renderer)
{
    SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!probe) {
        return false;
    }
    const bool ok = SDL_SetTextureBlendMode(probe, PremultipliedBlendMode()) == 0;
    SDL_DestroyTexture(probe);
    return ok;
}

// The scale at which the picture comes out exactly `width` x `height` pixels,
// set by either side (a thin frame piece rounds its short side); 0 when
// none does, as when the picture is shown squeezed.
double FittingScale(const PictureInfo& info, int width, int height)
{
    if (width > MAX_SIDE || height > MAX_SIDE) {
        return 0;
    }
    const float drawnWidth = info.width * info.detail;
    const float drawnHeight = info.height * info.detail;
    // The scale is relative to the detailed size, so detail is multiplied back in for the check.
    // With info.width 100, detail 2 and a wanted width of 150, the first candidate is 150 / 200 =
    // 0.75 and PixelSide gets 0.75 * 2 = 1.5. A candidate counts only if both sides match.
    for (const double scale : {static_cast<float>(width) / drawnWidth, static_cast<float>(height) / drawnHeight}) {
        if (PixelSide(info.width, scale * info.detail) == width &&
            PixelSide(info.height, scale * info.detail) == height) {
            return scale;
        }
    }
    return 0;
}

} // namespace

void Unpremultiply(std::vector<uint32_t>& pixels)
{
    for (uint32_t& p : pixels) {
        const uint32_t a = p >> ALPHA_SHIFT;
        // Zero alpha would divide by zero, and at full alpha both forms are equal.
        if (a == 0 || a == OPAQUE) {
            continue;
        }
        // Rounded division by alpha: c = 64 with a = 128 gives (64 * 255 + 64) / 128 = 128. The
        // cap keeps a colour larger than its alpha from spilling into the neighbouring channel.
        const auto channel = [&](int shift) {
            const uint32_t c = (p >> shift) & 0xFFu;
            return std::min<uint32_t>(OPAQUE, (c * OPAQUE + a / 2) / a) << shift;
        };
        p = (a << ALPHA_SHIFT) | channel(16) | channel(8) | channel(0);
    }
}

SDL_BlendMode PremultipliedBlendMode()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SpriteTextures::SpriteTextures(SDL_Renderer* r, const PictureSource& source)
    : renderer(r), pictures(source), premultiplied(SupportsPremultiplied(r))
{
}

SpriteTextures::~SpriteTextures()
{
    Release();
}

void SpriteTextures::Release()
{
    for (auto& [name, entry] : sprites) {
        SDL_DestroyTexture(entry.sprite.texture);
    }
    sprites.clear();
}

void SpriteTextures::Prepare(double newScale)
{
    if (newScale == scale) {
        return;
    }
    Release();
    scale = newScale;
}

bool SpriteTextures::Draw(std::string_view name, Entry& entry, double pictureScale)
{
    Bitmap picture = pictures.Paint(*entry.sprite.info, pictureScale);
    if (!premultiplied) {
        Unpremultiply(picture.pixels);
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
    if (!texture) {
        Log::Warn("Cannot make a texture for " + std::string(name) + ": " + SDL_GetError());
        return false;
    }
    SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * static_cast<int>(sizeof(uint32_t)));
    SDL_SetTextureBlendMode(texture, premultiplied ? PremultipliedBlendMode() : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The old texture goes only once the new one exists, so a failed redraw leaves the entry as it
    // was.
    SDL_DestroyTexture(entry.sprite.texture);
    entry.sprite.texture = texture;
    entry.sprite.width = picture.width;
    entry.sprite.height = picture.height;
    return true;
}

SpriteTextures::Entry* SpriteTextures::Ensure(std::string_view name)
{
    if (const auto it = sprites.find(name); it != sprites.end()) {
        // An entry without a texture records a failed attempt; it is not tried or logged again
        // until Prepare changes the scale and clears the map.
        return it->second.sprite.texture ? &it->second : nullptr;
    }
    const PictureInfo* info = pictures.Find(name);
    if (!info) {
        return nullptr;
    }
    Entry& entry = sprites.emplace(std::string(name), Entry{}).first->second;
    entry.sprite.info = info;
    return Draw(name, entry, scale) ? &entry : nullptr;
}

const SpriteTextures::Sprite* SpriteTextures::Find(std::string_view name)
{
    Entry* entry = Ensure(name);
    return entry ? &entry->sprite : nullptr;
}

const SpriteTextures::Sprite* SpriteTextures::FindShown(std::string_view name, int shownWidth, int shownHeight)
{
    Entry* entry = Ensure(name);
    if (!entry) {
        return nullptr;
    }
    // The first request in a frame sets the size; later ones are only compared with it.
    if (!entry->asked) {
        entry->asked = true;
        entry->mixed = false;
        entry->shownWidth = shownWidth;
        entry->shownHeight = shownHeight;
    } else if (shownWidth != entry->shownWidth || shownHeight != entry->shownHeight) {
        entry->mixed = true;
    }
    return &entry->sprite;
}

void SpriteTextures::EndFrame()
{
    for (auto& [name, entry] : sprites) {
        if (!entry.asked) {
            continue;
        }
        entry.asked = false;
        const Sprite& sprite = entry.sprite;
        const bool native = entry.shownWidth == sprite.width && entry.shownHeight == sprite.height;
        // A picture shown at two sizes in one frame has no single size to be repainted at, and one
        // shown at its texture's size needs no repaint. Pictures with a slice keep the texture
        // they have.
        if (entry.mixed || native || sprite.info->slice > 0) {
            entry.steadyFrames = 0;
            continue;
        }
        if (++entry.steadyFrames < STEADY_FRAMES) {
            continue;
        }
        // Reset even when no scale fits, so FittingScale is next tried after another STEADY_FRAMES
        // counted frames rather than on the next one.
        entry.steadyFrames = 0;
        if (const double fit = FittingScale(*sprite.info, entry.shownWidth, entry.shownHeight); fit > 0) {
            Draw(name, entry, fit);
        }
    }
}

size_t SpriteTextures::Bytes() const
{
    size_t bytes = 0;
    for (const auto& [name, entry] : sprites) {
        bytes += static_cast<size_t>(entry.sprite.width) * static_cast<size_t>(entry.sprite.height) * sizeof(uint32_t);
    }
    return bytes;
}

} // namespace eng
