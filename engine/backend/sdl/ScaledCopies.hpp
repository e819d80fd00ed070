#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace eng {

// Pictures drawn at the size they are shown, for renderers whose clip cuts a
// scaled blit differently from the whole one (SDL's software blitter rounds
// the cut's first texel). A scaled picture is drawn once into a copy of its
// shown size and the copy is blitted pixel for pixel, so a redraw of a small
// area cuts it exactly and need not grow to hold it whole. A copy lasts as
// long as some frame drawn shows it at that size.
class ScaledCopies {
public:
    // Fills a texture that is `width` x `height`, the renderer's target.
    using Painter = std::function<void(int width, int height)>;

    explicit ScaledCopies(SDL_Renderer* renderer);
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // The copy of the picture numbered `picture` (a number no other picture
    // ever had) at `width` x `height`, painted by `paint` the first time; it
    // blends as `blend`. nullptr when the renderer cannot make one.
    SDL_Texture* Get(uint64_t picture, int width, int height, SDL_BlendMode blend, const Painter& paint);
    // Marks a copy the frame shows, drawn again or not.
    void Keep(uint64_t picture, int width, int height);
    // After a drawn frame: copies it did not show go.
    void EndFrame();
    void Clear();

private:
    struct Key {
        uint64_t picture;
        int width;
        int height;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Copy {
        SDL_Texture* texture = nullptr;
        bool used = false;
        // A copy the renderer refused is not asked for again every frame.
        bool tried = false;
    };

    SDL_Texture* Paint(int width, int height, SDL_BlendMode blend, const Painter& paint);

    SDL_Renderer* renderer;
    std::unordered_map<Key, Copy, KeyHash> copies;
};

} // namespace eng
