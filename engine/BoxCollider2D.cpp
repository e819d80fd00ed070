/*
 * Tests points against an axis-aligned box and reports its scaled size; rotation plays no part.
 */
#include "engine/BoxCollider2D.hpp"

#include <cmath>

namespace eng {

bool BoxCollider2D::Contains(Vec2 worldPoint) const
{
    const Vec2 centre = WorldCentre();
    const Vec2 scale = WorldScale();
    // The absolute value keeps mirrored objects hittable: size 2 at scale -3 reaches 3 either
    // side, edges included.
    return std::fabs(worldPoint.x - centre.x) <= size.x * std::fabs(scale.x) / 2 &&
           std::fabs(worldPoint.y - centre.y) <= size.y * std::fabs(scale.y) / 2;
}

Vec2 BoxCollider2D::WorldExtent() const
{
    const Vec2 scale = WorldScale();
    return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

} // namespace eng
