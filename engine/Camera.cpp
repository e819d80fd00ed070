/*
 * Keeps a process-wide list of cameras and converts between screen and world points. Cameras enter
 * the list on construction and leave it on destruction, so Main never meets a dead pointer. Both
 * conversions go through fractions of the screen measured from its centre.
 */
#include "engine/Camera.hpp"

#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

std::vector<Camera*>& Cameras()
{
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

Camera::Camera()
{
    Cameras().push_back(this);
}

Camera::~Camera()
{
    std::erase(Cameras(), this);
}

Camera* Camera::Main()
{
    auto& cameras = Cameras();
    // Walks from the newest camera back, passing over those whose object is destroyed or inactive.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const SceneObject& object = (*it)->Object();
        if (!object.Destroyed() && object.ActiveInHierarchy()) {
            return *it;
        }
    }
    return nullptr;
}

float Camera::Aspect() const
{
    if (fixedAspect > 0) {
        return fixedAspect;
    }
    const Engine& engine = Engine::Current();
    return static_cast<float>(engine.ScreenWidth()) / static_cast<float>(engine.ScreenHeight());
}

void Camera::SetAspect(float widthOverHeight)
{
    // Zero or a negative ratio goes back to following the screen.
    fixedAspect = widthOverHeight > 0 ? widthOverHeight : 0;
}

void Camera::ResetAspect()
{
    fixedAspect = 0;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const
{
    const Engine& engine = Engine::Current();
    const float u = screen.x / static_cast<float>(engine.ScreenWidth()) - 0.5f;
    const float v = screen.y / static_cast<float>(engine.ScreenHeight()) - 0.5f;
    const Vec3 eye = Object().WorldPosition();
    // With size 5 and aspect 2 the view is 20 wide, so a point three quarters across (u = 0.25)
    // lies 5 right of the eye. WorldToScreenPoint reverses this and must change with it.
    return {eye.x + u * 2 * orthographicSize * Aspect(), eye.y + v * 2 * orthographicSize, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const
{
    const Engine& engine = Engine::Current();
    const Vec3 eye = Object().WorldPosition();
    const float u = (world.x - eye.x) / (2 * orthographicSize * Aspect()) + 0.5f;
    const float v = (world.y - eye.y) / (2 * orthographicSize) + 0.5f;
    return {u * static_cast<float>(engine.ScreenWidth()), v * static_cast<float>(engine.ScreenHeight())};
}

} // namespace eng
