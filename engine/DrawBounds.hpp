#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace eng {

// A promise that every world picture of an object and of its descendants
// lies inside a box in the object's own space (its position and scale, no
// turn), so a renderer passes over the whole subtree while the box is out of
// the camera's view. A long scene (a map of hundreds of buttons) then costs
// only what is on screen.
class DrawBounds : public Component {
public:
    Vec2 min;
    Vec2 max;

    DrawBounds() = default;
    DrawBounds(Vec2 low, Vec2 high) : min(low), max(high) {}
};

} // namespace eng
