#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace eng {

// Size of an interface element in canvas units, centred on its object.
class UiRect : public Component {
public:
    Vec2 size{100, 40};

    UiRect() = default;
    explicit UiRect(Vec2 s) : size(s) {}
    bool Contains(Vec2 canvasPoint) const;
};

} // namespace eng
