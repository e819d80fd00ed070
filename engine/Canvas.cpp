/*
 * Maps between screen pixels and canvas units, whose origin is the screen's centre, and finds the
 * canvas an object belongs to.
 */
#include "engine/Canvas.hpp"

#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"

#include <algorithm>

namespace eng {

namespace {

Vec2 ScreenCentre()
{
    const Engine& engine = Engine::Current();
    return {static_cast<float>(engine.ScreenWidth()) / 2, static_cast<float>(engine.ScreenHeight()) / 2};
}

} // namespace

float Canvas::ScaleFactor()
{
    // The whole reference screen stays visible: bars on the longer side.
    const Engine& engine = Engine::Current();
    // If the width allows a factor of 2 and the height 1.5, 1.5 is used.
    return std::min(static_cast<float>(engine.ScreenWidth()) / REFERENCE_WIDTH,
                    static_cast<float>(engine.ScreenHeight()) / REFERENCE_HEIGHT);
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint)
{
    return ScreenCentre() + canvasPoint * ScaleFactor();
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint)
{
    // Undoes CanvasToScreen in reverse order, so the two must change together.
    return (screenPoint - ScreenCentre()) * (1.0f / ScaleFactor());
}

Canvas* Canvas::Of(const SceneObject& object)
{
    // The search starts at the object itself, so the nearest canvas wins.
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (Canvas* canvas = at->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

} // namespace eng
