/*
 * Finds the collider under a world point. OverlapPoint goes once through the world's colliders,
 * keeps those that Hits accepts and lets PickedOver decide between two.
 */
#include "engine/Physics2D.hpp"

#include "engine/Collider2D.hpp"
#include "engine/Engine.hpp"

namespace eng {

bool Physics2D::Hits(const Collider2D& collider, Vec2 worldPoint)
{
    const SceneObject& object = collider.Object();
    return collider.enabled && !object.Destroyed() && object.ActiveInHierarchy() && collider.Contains(worldPoint);
}

bool Physics2D::PickedOver(const Collider2D& a, const Collider2D& b)
{
    const float za = a.Object().WorldPosition().z;
    const float zb = b.Object().WorldPosition().z;
    // The smaller z wins; at equal z the higher serial does, so the order of the list doesn't
    // matter between different objects.
    return za < zb || (za == zb && a.Object().Serial() > b.Object().Serial());
}

Collider2D* Physics2D::OverlapPoint(Vec2 worldPoint)
{
    Collider2D* best = nullptr;
    for (Collider2D* collider : Engine::Current().GetWorld().Colliders()) {
        if (collider && Hits(*collider, worldPoint) && (!best || PickedOver(*collider, *best))) {
            best = collider;
        }
    }
    return best;
}

} // namespace eng
