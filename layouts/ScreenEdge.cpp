#include "layouts/ScreenEdge.hpp"

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "services/AdController.hpp"

#include <algorithm>

namespace glimmerix {

float ScreenEdge::ExtraHalfHeight()
{
    const float shown = static_cast<float>(eng::Engine::Current().ScreenHeight()) / eng::Canvas::ScaleFactor();
    return std::max(0.0f, (shown - eng::Canvas::REFERENCE_HEIGHT) / 2);
}

float ScreenEdge::Shift(platform::AdPosition edge)
{
    const float outward = ExtraHalfHeight() - AdController::BannerBand(edge);
    return edge == platform::AdPosition::Top ? outward : -outward;
}

void ScreenEdge::Update()
{
    Place();
}

void ScreenEdge::Place()
{
    const float shift = Shift(edge);
    if (placed && shift == placedShift) {
        return;
    }
    if (!placed) {
        rest = Object().LocalPosition();
        twinRest = worldTwin ? worldTwin->LocalPosition() : eng::Vec3{};
    }
    placed = true;
    placedShift = shift;
    Object().SetLocalPosition({rest.x, rest.y + shift, rest.z});
    const eng::Camera* camera = eng::Camera::Main();
    if (worldTwin && camera) {
        const float canvasHeight = static_cast<float>(eng::Engine::Current().ScreenHeight()) / eng::Canvas::ScaleFactor();
        const float worldPerCanvas = 2 * camera->orthographicSize / canvasHeight;
        worldTwin->SetLocalPosition({twinRest.x, twinRest.y + shift * worldPerCanvas, twinRest.z});
    }
}

} // namespace glimmerix
