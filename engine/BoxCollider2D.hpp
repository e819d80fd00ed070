/*
 * Declares a box-shaped collider whose size is its full width and height before world scale.
 */
#pragma once

#include "engine/Collider2D.hpp"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 boxSize) : size(boxSize) {}
    bool Contains(Vec2 worldPoint) const override;
    Vec2 WorldExtent() const override;
};

} // namespace eng
