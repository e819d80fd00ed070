/*
 * Moves an interface object by the shift its screen edge needs, measured from its layout position.
 * OnEnable and Update both go through Place, which asks Shift for the distance and writes
 * positions only when that changes.
 */
#include "layouts/ScreenEdge.hpp"

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "platform/AdProvider.hpp"
#include "services/AdController.hpp"

namespace glimmerix {

float ScreenEdge::Shift(Edge edge, bool bandKept)
{
    constexpr float HALF = eng::Canvas::REFERENCE_HEIGHT / 2;
    switch (edge) {
    case Edge::Top: {
        const float band = bandKept ? 0 : AdController::BannerBand(platform::AdPosition::Top);
        // Up is positive, so a band of 50 lowers the object by 50.
        return eng::Canvas::ShownTop() - HALF - band;
    }
    case Edge::Bottom: {
        const float band = bandKept ? 0 : AdController::BannerBand(platform::AdPosition::Bottom);
        return eng::Canvas::ShownBottom() + HALF + band;
    }
    case Edge::Middle: return eng::Canvas::ShownMiddle();
    }
    return 0;
}

// Placed as it comes up, so it is never drawn a frame at the layout's place.
void ScreenEdge::OnEnable()
{
    Place();
}

void ScreenEdge::Update()
{
    Place();
}

void ScreenEdge::Place()
{
    const float shift = Shift(edge, bandKept);
    if (placed && shift == placedShift) {
        return;
    }
    // Taken once, before the first move, so later shifts start from the layout's place and do not
    // add up.
    if (!placed) {
        rest = Object().LocalPosition();
        twinRest = worldTwin ? worldTwin->LocalPosition() : eng::Vec3{};
    }
    placed = true;
    placedShift = shift;
    Object().SetLocalPosition({rest.x, rest.y + shift, rest.z});
    const eng::Camera* camera = eng::Camera::Main();
    if (worldTwin && camera) {
        const float shownHeight = eng::Canvas::REFERENCE_HEIGHT + eng::Canvas::ExtraHeight();
        // World units per canvas unit: with size 5 and 800 units shown, 10 / 800 = 0.0125, so a
        // shift of 40 moves the twin 0.5.
        const float worldPerCanvas = 2 * camera->orthographicSize / shownHeight;
        worldTwin->SetLocalPosition({twinRest.x, twinRest.y + shift * worldPerCanvas, twinRest.z});
    }
}

} // namespace glimmerix
