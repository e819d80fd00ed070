/*
 * A round collider whose radius is in the object's own units, before the world scale is applied.
 */
#pragma once

#include "engine/Collider2D.hpp"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    CircleCollider2D() = default;
    explicit CircleCollider2D(float r) : radius(r) {}
    bool Contains(Vec2 worldPoint) const override;
    Vec2 WorldExtent() const override;
};

} // namespace eng
