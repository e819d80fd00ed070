/*
 * Places a collider in the world: its offset goes through the owner's transform.
 */
#include "engine/Collider2D.hpp"

#include "engine/SceneObject.hpp"

namespace eng {

Vec2 Collider2D::WorldCentre() const
{
    return Object().TransformPoint(Vec3(offset)).XY();
}

Vec2 Collider2D::WorldScale() const
{
    return Object().WorldScale().XY();
}

} // namespace eng
