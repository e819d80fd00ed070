#include "engine/backend/sdl/SpriteTextures.hpp"

#include "art/Painter.hpp"
#include "engine/Log.hpp"

#include <algorithm>
#include <string>

namespace eng {

namespace {

constexpr uint32_t ALPHA_SHIFT = 24;
constexpr uint32_t OPAQUE = 255;

// Straight alpha for renderers that cannot blend premultiplied colour.
void Unpremultiply(std::vector<uint32_t>& pixels)
{
    for (uint32_t& p : pixels) {
        const uint32_t a = p >> ALPHA_SHIFT;
        if (a == 0 || a == OPAQUE) {
            continue;
        }
        const auto channel = [&](int shift) {
            const uint32_t c = (p >> shift) & 0xFFu;
            return std::min<uint32_t>(OPAQUE, (c * OPAQUE + a / 2) / a) << shift;
        };
        p = (a << ALPHA_SHIFT) | channel(16) | channel(8) | channel(0);
    }
}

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

} // namespace

SDL_BlendMode PremultipliedBlendMode()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SpriteTextures::SpriteTextures(SDL_Renderer* r) : renderer(r), premultiplied(SupportsPremultiplied(r))
{
}

SpriteTextures::~SpriteTextures()
{
    Release();
}

void SpriteTextures::Release()
{
    for (auto& [name, sprite] : sprites) {
        SDL_DestroyTexture(sprite.texture);
    }
    sprites.clear();
}

void SpriteTextures::Prepare(double newScale)
{
    if (newScale == scale && !sprites.empty()) {
        return;
    }
    Release();
    scale = newScale;
    const SDL_BlendMode blend = premultiplied ? PremultipliedBlendMode() : SDL_BLENDMODE_BLEND;
    std::vector<art::Picture> pictures = art::DrawAll(scale);
    const auto& catalogue = art::Sprites();
    for (size_t i = 0; i < catalogue.size(); ++i) {
        const art::SpriteInfo& info = catalogue[i];
        art::Picture& picture = pictures[i];
        if (!premultiplied) {
            Unpremultiply(picture.pixels);
        }
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 picture.width, picture.height);
        if (!texture) {
            Log::Write("Cannot make a texture for " + info.name + ": " + SDL_GetError());
            continue;
        }
        SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * static_cast<int>(sizeof(uint32_t)));
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        sprites.emplace(info.name, Sprite{texture, &info, picture.width, picture.height});
    }
}

const SpriteTextures::Sprite* SpriteTextures::Find(std::string_view name) const
{
    const auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
}

} // namespace eng
