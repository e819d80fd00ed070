#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace eng {

// A 2D collider; its shape follows the object's world position and scale
// (rotation is not applied: the game's colliders are upright).
class Collider2D : public Component {
public:
    bool enabled = true;
    Vec2 offset;

    virtual bool Contains(Vec2 worldPoint) const = 0;
    // Width and height of the shape in world units.
    virtual Vec2 WorldExtent() const = 0;
    Vec2 WorldCentre() const;

protected:
    Vec2 WorldScale() const;
};

} // namespace eng
