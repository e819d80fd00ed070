#pragma once

#include "art/catalog/SpriteCatalog.hpp"
#include "engine/backend/sdl/NameHash.hpp"

#include <SDL.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

// Every picture of the art module as a texture, drawn at the display's pixel
// scale so it stays sharp. Drawn again only when the scale changes.
class SpriteTextures {
public:
    struct Sprite {
        SDL_Texture* texture = nullptr;
        const art::SpriteInfo* info = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit SpriteTextures(SDL_Renderer* renderer);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // `scale` is pixels per canvas unit.
    void Prepare(double scale);
    double Scale() const { return scale; }
    // nullptr for a name the art module does not draw.
    const Sprite* Find(std::string_view name) const;
    // Whether textures keep Cairo's premultiplied alpha (the renderer blends
    // them as such); otherwise they were converted to straight alpha.
    bool Premultiplied() const { return premultiplied; }

private:
    void Release();

    SDL_Renderer* renderer;
    std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>> sprites;
    double scale = 0;
    bool premultiplied = false;
};

// Blends premultiplied colour: the source already carries its alpha.
SDL_BlendMode PremultipliedBlendMode();

} // namespace eng
