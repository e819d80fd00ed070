#pragma once

#include "engine/PictureSource.hpp"
#include "engine/backend/sdl/NameHash.hpp"

#include <SDL.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

// The picture source's pictures as textures, each drawn the first time it is
// shown, so a screen pays only for its own. A picture starts at its
// reference size times the display's pixel scale; one that stays on screen
// at another size (a tile on a play area fitted smaller, a button shown below
// its reference size) is drawn again at that size, so it is blitted pixel
// for pixel rather than scaled every frame. Pictures whose size keeps
// changing (a pulse, a squash) are scaled from the one they have.
class SpriteTextures {
public:
    struct Sprite {
        SDL_Texture* texture = nullptr;
        const PictureInfo* info = nullptr;
        int width = 0;
        int height = 0;
        // Tells this texture from every other one made, also one made later
        // at the same address.
        uint64_t serial = 0;
    };

    // `pictures` outlives the textures.
    SpriteTextures(SDL_Renderer* renderer, const PictureSource& pictures);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // `scale` is pixels per canvas unit; textures drawn at another scale go.
    void Prepare(double scale);
    double Scale() const { return scale; }
    const PictureSource& Pictures() const { return pictures; }
    // nullptr for a name the picture source does not draw.
    const Sprite* Find(std::string_view name);
    // As Find, noting that the picture is shown at this many pixels.
    const Sprite* FindShown(std::string_view name, int shownWidth, int shownHeight);
    // Once per frame: pictures shown at one steady size for a while are
    // drawn again at it.
    void EndFrame();
    // How many frames in a row "a while" is; 1 for a single picture (a
    // screenshot), where nothing is going to move.
    void SetSteadyFrames(int frames) { steadyFramesNeeded = frames; }
    // Whether textures keep the pictures' premultiplied alpha (the renderer blends
    // them as such); otherwise they were converted to straight alpha.
    bool Premultiplied() const { return premultiplied; }
    // Bytes of pixels held in textures.
    size_t Bytes() const;

private:
    struct Entry {
        Sprite sprite;
        // This frame's requests: the size shown, and whether they disagreed.
        int shownWidth = 0;
        int shownHeight = 0;
        bool asked = false;
        bool mixed = false;
        // Frames in a row shown at exactly shownWidth x shownHeight.
        int steadyFrames = 0;
    };

    Entry* Ensure(std::string_view name);
    bool Draw(std::string_view name, Entry& entry, double pictureScale);
    void Release();

    SDL_Renderer* renderer;
    const PictureSource& pictures;
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> sprites;
    double scale = 1;
    bool premultiplied = false;
    uint64_t made = 0;
    int steadyFramesNeeded;
};

// Blends premultiplied colour: the source already carries its alpha.
SDL_BlendMode PremultipliedBlendMode();
// Premultiplied pixels to the straight alpha SDL's surfaces and renderers
// that cannot blend premultiplied colour want.
void Unpremultiply(std::vector<uint32_t>& pixels);

} // namespace eng
