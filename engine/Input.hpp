#pragma once

#include "engine/Math.hpp"

namespace eng {

// What the backend saw in one frame. Screen positions are in pixels with the
// origin at the bottom left, y growing upwards.
struct InputFrame {
    bool pointerDown = false;
    bool pointerHeld = false;
    bool pointerUp = false;
    Vec2 pointerPosition;
    bool backKey = false;
    float scrollWheel = 0;
};

class Input {
public:
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    static Vec2 PointerPosition();
    static bool BackPressed();
    static float ScrollWheel();
};

} // namespace eng
