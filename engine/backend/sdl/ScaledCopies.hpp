#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace eng {

// Pictures drawn at the size they are shown, for renderers whose clip cuts a
// scaled blit differently from the whole one (SDL's software blitter rounds
// the cut's first texel). A scaled picture is drawn into a copy of its shown
// size and the copy is blitted pixel for pixel, so a redraw of a small area
// cuts it exactly and need not grow to hold it whole. Small copies are kept
// as long as some frame drawn shows them at that size; large ones (a
// backdrop, a popup's panel) are drawn again into one shared scratch picture
// each time, kept for the frame only, so they cost no memory beyond the
// largest of them while it is drawn.
class ScaledCopies {
public:
    // Fills the target's `width` x `height` pixels at its top left.
    using Painter = std::function<void(int width, int height)>;
    // Where the copy's pixels are; no texture when none could be made.
    struct Copy {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{0, 0, 0, 0};
    };

    explicit ScaledCopies(SDL_Renderer* renderer);
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // The copy of the picture numbered `picture` (a number no other picture
    // ever had) at `width` x `height`, painted by `paint` unless kept from
    // before; it blends as `blend`. Valid until the next call.
    Copy Get(uint64_t picture, int width, int height, SDL_BlendMode blend, const Painter& paint);
    // Marks a kept copy the frame shows, drawn again or not.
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
    struct Kept {
        SDL_Texture* texture = nullptr;
        bool used = false;
        // A copy the renderer refused is not asked for again every frame.
        bool tried = false;
    };

    static bool Large(int width, int height);
    SDL_Texture* MakeTarget(int width, int height);
    Copy FromScratch(int width, int height, SDL_BlendMode blend, const Painter& paint);
    void Paint(SDL_Texture* texture, int width, int height, SDL_BlendMode blend, const Painter& paint);

    SDL_Renderer* renderer;
    std::unordered_map<Key, Kept, KeyHash> copies;
    SDL_Texture* scratch = nullptr;
    int scratchWidth = 0;
    int scratchHeight = 0;
};

} // namespace eng
