#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

#include <vector>

namespace eng {

// Keeps the world pictures of an object's descendants inside a union of
// rectangles, given in the object's own space (its position and scale, no
// turn). A picture crossing two rectangles shows its part in each. Without
// rectangles nothing is cut.
class ClipArea : public Component {
public:
    struct Box {
        Vec2 min;
        Vec2 max;
    };

    std::vector<Box> boxes;
    bool enabled = true;

    bool Active() const { return enabled && !boxes.empty(); }
};

} // namespace eng
