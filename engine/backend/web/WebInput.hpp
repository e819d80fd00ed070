#pragma once

#include "engine/DeviceInput.hpp"
#include "engine/Input.hpp"
#include "engine/Math.hpp"

#include <cstdint>
#include <string_view>

namespace eng {

// The page's pointer, touch, wheel and key events turned into the engine's
// input frames by the window's own mapping (DeviceInput): a busy page
// delivers a whole tap or drag between two frames, and the game still sees
// each of its steps.
class WebInput {
public:
    // The mouse's pointer, beside a touch's or a pen's own numbers.
    static constexpr int64_t MOUSE = -1;

    // Positions are screen pixels of the game's viewport, y up.
    void Press(int64_t pointer, Vec2 at);
    void Release(int64_t pointer, Vec2 at);
    void Move(int64_t pointer, Vec2 at);
    void Wheel(float notches) { devices.Wheel(notches); }
    // A key by the browser's name for it (KeyboardEvent.key); false for a key
    // the game does not answer, which the page leaves to the browser.
    bool KeyDown(std::string_view name, bool shift, bool alt, bool repeat);

    InputFrame NextFrame() { return devices.NextFrame(); }
    bool TakeFullscreenToggle() { return devices.TakeFullscreenToggle(); }

private:
    DeviceInput devices;
};

} // namespace eng
