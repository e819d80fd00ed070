/*
 * Converts between canvas units and screen pixels, both measured from the screen's centre with a
 * single scale for the two axes. One anchor, shared by every canvas, decides whether the reference
 * area is shifted up on a tall screen, and the conversions and the shown edges all take that shift
 * into account.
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

Canvas::Anchor& ChosenAnchor()
{
    static Canvas::Anchor anchor = Canvas::Anchor::Middle;
    return anchor;
}

// How far the reference's middle sits above the screen's.
float Lift()
{
    // On a 480 x 1000 screen the extra height is 200, so Top lifts by 100 and the reference's top,
    // 400, meets the screen's edge at 500.
    return ChosenAnchor() == Canvas::Anchor::Top ? Canvas::ExtraHeight() / 2 : 0;
}

} // namespace

float Canvas::ScaleFactor()
{
    // The whole reference screen stays visible: bars on the longer side.
    const Engine& engine = Engine::Current();
    // A 960 x 2000 screen gives min(2, 2.5) = 2.
    return std::min(static_cast<float>(engine.ScreenWidth()) / REFERENCE_WIDTH,
                    static_cast<float>(engine.ScreenHeight()) / REFERENCE_HEIGHT);
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint)
{
    // The lift is in canvas units, so it is added before scaling.
    return ScreenCentre() + (canvasPoint + Vec2{0, Lift()}) * ScaleFactor();
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint)
{
    return (screenPoint - ScreenCentre()) * (1.0f / ScaleFactor()) - Vec2{0, Lift()};
}

void Canvas::SetAnchor(Anchor anchor)
{
    ChosenAnchor() = anchor;
}

Canvas::Anchor Canvas::CurrentAnchor()
{
    return ChosenAnchor();
}

float Canvas::ExtraHeight()
{
    const float shown = static_cast<float>(Engine::Current().ScreenHeight()) / ScaleFactor();
    return std::max(0.0f, shown - REFERENCE_HEIGHT);
}

float Canvas::ShownTop()
{
    return REFERENCE_HEIGHT / 2 + ExtraHeight() / 2 - Lift();
}

float Canvas::ShownBottom()
{
    // With 200 extra units this is -500 for Middle and -600 for Top.
    return -REFERENCE_HEIGHT / 2 - ExtraHeight() / 2 - Lift();
}

float Canvas::ShownMiddle()
{
    return -Lift();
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
