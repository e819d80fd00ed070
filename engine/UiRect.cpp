/*
 * Hit-tests a canvas point against the rectangle around the object's world position, edges
 * included; absolute scales let a mirrored object be hit too.
 */
#include "engine/UiRect.hpp"

#include "engine/SceneObject.hpp"

#include <cmath>

namespace eng {

bool UiRect::Contains(Vec2 canvasPoint) const
{
    const Vec3 centre = Object().WorldPosition();
    const Vec3 scale = Object().WorldScale();
    return std::fabs(canvasPoint.x - centre.x) <= size.x * std::fabs(scale.x) / 2 &&
           std::fabs(canvasPoint.y - centre.y) <= size.y * std::fabs(scale.y) / 2;
}

} // namespace eng
