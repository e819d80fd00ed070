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
};

} // namespace eng
