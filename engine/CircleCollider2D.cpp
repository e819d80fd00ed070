/*
 * Tests points against a world-space circle and gives its bounding square. Both use the larger
 * axis scale: radius 0.5 at scale (2, -3) gives 1.5.
 */
#include "engine/CircleCollider2D.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

bool CircleCollider2D::Contains(Vec2 worldPoint) const
{
    const Vec2 scale = WorldScale();
    const float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return (worldPoint - WorldCentre()).Length() <= r;
}

Vec2 CircleCollider2D::WorldExtent() const
{
    const Vec2 scale = WorldScale();
    const float diameter = 2 * radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return {diameter, diameter};
}

} // namespace eng
