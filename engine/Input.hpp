#pragma once

#include "engine/Math.hpp"

#include <cstdint>

namespace eng {

// A step of navigation without a pointer (arrow keys, Tab, a gamepad's d-pad
// or stick): between buttons, or of a cursor of the game's own.
enum class NavStep : uint8_t { None, Up, Down, Left, Right, Next, Previous };

// What the backend saw in one frame. Screen positions are in pixels with the
// origin at the bottom left, y growing upwards.
struct InputFrame {
    bool pointerDown = false;
    bool pointerHeld = false;
    bool pointerUp = false;
    Vec2 pointerPosition;
    bool backKey = false;
    float scrollWheel = 0;
    NavStep navigation = NavStep::None;
    // Enter, Space or a gamepad's A: presses what has the focus.
    bool confirm = false;
    // A gamepad's Start.
    bool pauseKey = false;
};

class Input {
public:
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    static Vec2 PointerPosition();
    static bool BackPressed();
    static float ScrollWheel();
    // The arrows and Enter of this frame; Tab goes to the button focus
    // (see FocusNavigator).
    static NavStep Navigation();
    static bool ConfirmPressed();
    static bool PausePressed();
};

} // namespace eng
