/*
 * Converts between window points and the viewport's y-up pixels, both ways with the scales and
 * viewport that the last Set stored.
 */
#include "engine/backend/sdl/WindowGeometry.hpp"

namespace eng {

void WindowGeometry::Set(int winW, int winH, int drawW, int drawH, SDL_Rect view)
{
    // A zero or negative window size becomes 1, so the divisions below stay finite.
    width = static_cast<float>(winW > 0 ? winW : 1);
    height = static_cast<float>(winH > 0 ? winH : 1);
    pointsToPixelsX = static_cast<float>(drawW) / width;
    pointsToPixelsY = static_cast<float>(drawH) / height;
    viewport = view;
}

Vec2 WindowGeometry::ToScreen(float windowX, float windowY) const
{
    const float px = windowX * pointsToPixelsX - static_cast<float>(viewport.x);
    const float py = windowY * pointsToPixelsY - static_cast<float>(viewport.y);
    // With a viewport 600 high at y 0 and a scale of 2, window y 100 gives py 200 and screen y
    // 400.
    return {px, static_cast<float>(viewport.h) - py};
}

SDL_FPoint WindowGeometry::ToWindow(Vec2 screenPoint) const
{
    const float px = screenPoint.x + static_cast<float>(viewport.x);
    const float py = static_cast<float>(viewport.h) - screenPoint.y + static_cast<float>(viewport.y);
    return {px / pointsToPixelsX, py / pointsToPixelsY};
}

} // namespace eng
