#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

#include <string>

namespace eng {

// Text placed in the world (numbers on a scrolling map), in world units.
class WorldText : public Component {
public:
    std::string text;
    Color color;
    float height = 0.4f;
    int sortingOrder = 0;
    bool enabled = true;
};

} // namespace eng
