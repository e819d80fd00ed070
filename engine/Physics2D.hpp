#pragma once

#include "engine/Math.hpp"

namespace eng {

class Collider2D;

class Physics2D {
public:
    // The enabled collider of an active object containing the point; when
    // several do, the lowest world z (nearest the viewer) wins, ties going to
    // the later-created object.
    static Collider2D* OverlapPoint(Vec2 worldPoint);
    // The point query would consider this collider at that point.
    static bool Hits(const Collider2D& collider, Vec2 worldPoint);
    // Of two colliders the query considers, whether it returns `a` over `b`.
    static bool PickedOver(const Collider2D& a, const Collider2D& b);
};

} // namespace eng
