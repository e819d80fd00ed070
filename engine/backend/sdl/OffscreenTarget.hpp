#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>

namespace eng {

// A picture in memory with a software renderer drawing into it: needs no
// display at all, and draws the same bytes on every run.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool Ok() const { return renderer != nullptr; }
    SDL_Renderer* Renderer() const { return renderer; }
    int Width() const;
    int Height() const;
    // 0xAARRGGBB at a pixel, rows counted from the top.
    uint32_t PixelAt(int x, int y) const;

private:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// Writes what the renderer drew in its viewport as a PNG; false (with one log
// line) when it cannot.
bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

} // namespace eng
