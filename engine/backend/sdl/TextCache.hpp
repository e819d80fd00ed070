#pragma once

#include "engine/Text.hpp"
#include "engine/backend/sdl/NameHash.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

// Strings drawn with the UI font (DejaVu Sans, found through fontconfig) as
// white textures, kept by text and pixel size; the renderer tints them. Texts
// not drawn for a while are dropped, so changing numbers do not pile up.
class TextCache {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool HasFont() const { return font != nullptr; }
    // nullptr for empty text or when there is no font.
    const Rendered* Get(const std::string& text, int pixelSize, TextAlign align);
    // The largest pixel size up to `pixelSize` at which the text is no wider
    // than `width`: the size a label that shrinks to fit is drawn at.
    int FittedSize(const std::string& text, int pixelSize, TextAlign align, float width);
    // Once per frame: forgets texts unused for a while.
    void EndFrame();
    size_t Size() const;

    // The font file fontconfig picks for the UI font; empty when it finds none.
    static std::filesystem::path FindFontFile();

private:
    struct Entry {
        Rendered rendered;
        uint64_t lastUsed = 0;
    };
    using Texts = std::unordered_map<std::string, Entry, NameHash, std::equal_to<>>;
    struct SizeBucket {
        int key = 0;
        Texts texts;
    };

    Texts& Bucket(int key);
    Rendered Render(const std::string& text, int pixelSize, TextAlign align);

    SDL_Renderer* renderer;
    TTF_Font* font = nullptr;
    std::vector<SizeBucket> buckets;
    uint64_t frame = 0;
};

} // namespace eng
