/*
 * Feeds finger and key events into the frame queue, except the full-screen request, which waits
 * here as a flag until TakeFullscreenToggle collects it.
 */
#include "engine/DeviceInput.hpp"

namespace eng {

void DeviceInput::FingerDown(int64_t id, Vec2 at)
{
    if (!fingerDown) {
        fingerDown = true;
        finger = id;
        frames.Press(at);
    }
}

void DeviceInput::FingerMove(int64_t id, Vec2 at)
{
    // With fingers 5 then 7 down, only 5 moves the pointer; once 5 lifts, 7 stays ignored until a
    // new FingerDown.
    if (fingerDown && id == finger) {
        frames.Move(at);
    }
}

void DeviceInput::FingerUp(int64_t id, Vec2 at)
{
    if (fingerDown && id == finger) {
        fingerDown = false;
        frames.Release(at);
    }
}

void DeviceInput::KeyDown(Key key, bool shift, bool alt, bool repeat)
{
    const bool first = !repeat;
    if ((key == Key::Escape || key == Key::Back) && first) {
        frames.Building().backKey = true;
    } else if ((key == Key::F11 || (alt && key == Key::Enter)) && first) {
        // Tested before plain Enter, so Alt+Enter does not also confirm.
        fullscreenToggle = true;
    } else if ((key == Key::Enter || key == Key::Space) && first) {
        frames.Confirm();
    } else if (key == Key::Tab) {
        frames.Navigate(shift ? NavStep::Previous : NavStep::Next);
    } else if (key == Key::Up) {
        frames.Navigate(NavStep::Up);
    } else if (key == Key::Down) {
        frames.Navigate(NavStep::Down);
    } else if (key == Key::Left) {
        frames.Navigate(NavStep::Left);
    } else if (key == Key::Right) {
        frames.Navigate(NavStep::Right);
    }
}

bool DeviceInput::TakeFullscreenToggle()
{
    // Reading clears the request, so two presses between calls count as one.
    const bool toggle = fullscreenToggle;
    fullscreenToggle = false;
    return toggle;
}

} // namespace eng
