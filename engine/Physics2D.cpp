/*
 * Finds the front-most collider under a point in one pass over the current world's colliders,
 * returning null when none qualifies.
 */
#include "engine/Physics2D.hpp"

#include "engine/Collider2D.hpp"
#include "engine/Engine.hpp"

namespace eng {

Collider2D* Physics2D::OverlapPoint(Vec2 worldPoint)
{
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* collider : Engine::Current().GetWorld().Colliders()) {
        if (!collider || !collider->enabled) {
            continue;
        }
        const SceneObject& object = collider->Object();
        if (object.Destroyed() || !object.ActiveInHierarchy() || !collider->Contains(worldPoint)) {
            continue;
        }
        const float z = object.WorldPosition().z;
        // `!best` comes first so the initial bestZ never competes: a lone hit at z 5 still wins.
        if (!best || z < bestZ || (z == bestZ && object.Serial() > best->Object().Serial())) {
            best = collider;
            bestZ = z;
        }
    }
    return best;
}

} // namespace eng
