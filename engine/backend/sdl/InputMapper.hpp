#pragma once

#include "engine/DeviceInput.hpp"
#include "engine/Input.hpp"
#include "engine/backend/sdl/WindowGeometry.hpp"

#include <SDL.h>

namespace eng {

// Turns SDL events into the engine's input frames through DeviceInput, the
// mapping the page shares; SDL's own devices are added here: the Android back
// key and a gamepad's B are the back key, its d-pad and left stick navigate,
// A confirms and Start is the pause key. Positions become the engine's screen
// space: pixels of the game's viewport, origin at its bottom left, y up.
class InputMapper {
public:
    // The window's size in points, its drawable size in pixels (larger on
    // high-DPI displays) and the game's viewport inside the drawable.
    void SetGeometry(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight, SDL_Rect viewport);
    void Handle(const SDL_Event& event);
    InputFrame NextFrame();

    // A window point (in points) in the engine's screen space.
    Vec2 ToScreen(float windowX, float windowY) const;

    // F11 or Alt+Enter since the last call.
    bool TakeFullscreenToggle();

private:
    void KeyPress(const SDL_KeyboardEvent& key);
    void GamepadButton(uint8_t button);
    void Stick(const SDL_ControllerAxisEvent& axis);

    DeviceInput devices;
    WindowGeometry geometry;
    // The stick's last step along each axis (-1, 0, 1): it steps once per push.
    int stickX = 0;
    int stickY = 0;
};

} // namespace eng
