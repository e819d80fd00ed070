/*
 * Projects a world point through the main camera, or just drops its z without one.
 */
#include "engine/Hand.hpp"

#include "engine/Camera.hpp"

namespace eng {

Vec2 Hand::WorldToScreen(Vec3 worldPoint)
{
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint.XY();
}

} // namespace eng
