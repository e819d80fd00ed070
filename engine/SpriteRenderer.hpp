#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

#include <string>
#include <utility>

namespace eng {

// A picture in the world, one world unit square unless `size` says
// otherwise; drawn by sorting order, then by depth (larger z further away).
class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color;
    int sortingOrder = 0;
    bool enabled = true;
    // Size in world units before the object's scale.
    Vec2 size{1, 1};

    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName, int order = 0) : sprite(std::move(spriteName)), sortingOrder(order) {}
};

} // namespace eng
