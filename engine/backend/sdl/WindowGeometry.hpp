#pragma once

#include "engine/Math.hpp"

#include <SDL.h>

namespace eng {

// Where the game's screen lies in the window: the window's size in points,
// its drawable size in pixels (larger on high-DPI displays) and the game's
// viewport inside the drawable. Window points have their origin at the top
// left; the engine's screen space is pixels of the viewport, origin at its
// bottom left, y up.
class WindowGeometry {
public:
    void Set(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight, SDL_Rect viewport);

    // A window point in the engine's screen space.
    Vec2 ToScreen(float windowX, float windowY) const;
    // A finger's point, given as shares of the window's size.
    Vec2 FingerToScreen(float shareX, float shareY) const { return ToScreen(shareX * width, shareY * height); }
    // A screen point in window points: the inverse of ToScreen.
    SDL_FPoint ToWindow(Vec2 screenPoint) const;

    float Width() const { return width; }
    float Height() const { return height; }

private:
    float width = 1;
    float height = 1;
    float pointsToPixelsX = 1;
    float pointsToPixelsY = 1;
    SDL_Rect viewport{0, 0, 1, 1};
};

} // namespace eng
