#pragma once

#include "engine/Input.hpp"
#include "engine/InputQueue.hpp"
#include "engine/backend/sdl/WindowGeometry.hpp"

#include <SDL.h>

namespace eng {

// Turns SDL events into the engine's input frames. The left mouse button or
// the first finger is the pointer; Escape, the Android back key and a
// gamepad's B are the back key. Arrows, Tab (Shift+Tab back), a gamepad's
// d-pad and left stick navigate; Enter, Space and A confirm; Start is the
// pause key. Positions become the engine's screen space: pixels of the game's
// viewport, origin at its bottom left, y up. The frames follow the rules of
// InputQueue, whatever arrives between two of them.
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
    void Key(const SDL_KeyboardEvent& key);
    void GamepadButton(uint8_t button);
    void Stick(const SDL_ControllerAxisEvent& axis);

    InputQueue frames;
    SDL_FingerID finger = 0;
    bool fingerDown = false;
    WindowGeometry geometry;
    bool fullscreenToggle = false;
    // The stick's last step along each axis (-1, 0, 1): it steps once per push.
    int stickX = 0;
    int stickY = 0;
};

} // namespace eng
