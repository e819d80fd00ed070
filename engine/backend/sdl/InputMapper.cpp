#include "engine/backend/sdl/InputMapper.hpp"

namespace eng {

namespace {

// A stick pushed past this share of its travel steps; it must come back
// under the lower one before it steps again.
constexpr int STICK_PUSH = 16000;
constexpr int STICK_RELEASE = 8000;

bool IsConfirmKey(SDL_Keycode key)
{
    return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE;
}

// -1, 0 or 1 as the stick stands now, given where it stepped last.
int StickStep(int value, int last)
{
    if (value > STICK_PUSH) {
        return 1;
    }
    if (value < -STICK_PUSH) {
        return -1;
    }
    return value > -STICK_RELEASE && value < STICK_RELEASE ? 0 : last;
}

} // namespace

void InputMapper::SetGeometry(int winW, int winH, int drawW, int drawH, SDL_Rect view)
{
    geometry.Set(winW, winH, drawW, drawH, view);
}

Vec2 InputMapper::ToScreen(float windowX, float windowY) const
{
    return geometry.ToScreen(windowX, windowY);
}

bool InputMapper::TakeFullscreenToggle()
{
    const bool toggle = fullscreenToggle;
    fullscreenToggle = false;
    return toggle;
}

void InputMapper::Key(const SDL_KeyboardEvent& key)
{
    const SDL_Keycode code = key.keysym.sym;
    const bool first = key.repeat == 0;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && first) {
        frames.Building().backKey = true;
    } else if ((code == SDLK_F11 || (alt && code == SDLK_RETURN)) && first) {
        fullscreenToggle = true;
    } else if (IsConfirmKey(code) && first) {
        frames.Confirm();
    } else if (code == SDLK_TAB) {
        frames.Navigate((key.keysym.mod & KMOD_SHIFT) != 0 ? NavStep::Previous : NavStep::Next);
    } else if (code == SDLK_UP) {
        frames.Navigate(NavStep::Up);
    } else if (code == SDLK_DOWN) {
        frames.Navigate(NavStep::Down);
    } else if (code == SDLK_LEFT) {
        frames.Navigate(NavStep::Left);
    } else if (code == SDLK_RIGHT) {
        frames.Navigate(NavStep::Right);
    }
}

void InputMapper::GamepadButton(uint8_t button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: frames.Confirm(); break;
    case SDL_CONTROLLER_BUTTON_B: frames.Building().backKey = true; break;
    case SDL_CONTROLLER_BUTTON_START: frames.Building().pauseKey = true; break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: frames.Navigate(NavStep::Up); break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: frames.Navigate(NavStep::Down); break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: frames.Navigate(NavStep::Left); break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: frames.Navigate(NavStep::Right); break;
    default: break;
    }
}

void InputMapper::Stick(const SDL_ControllerAxisEvent& axis)
{
    const bool horizontal = axis.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!horizontal && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) {
        return;
    }
    int& last = horizontal ? stickX : stickY;
    const int step = StickStep(axis.value, last);
    if (step != 0 && step != last) {
        // The stick's y grows downwards.
        frames.Navigate(horizontal ? (step > 0 ? NavStep::Right : NavStep::Left) : (step > 0 ? NavStep::Down : NavStep::Up));
    }
    last = step;
}

void InputMapper::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; SDL's mouse copies of them are skipped.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            const Vec2 at = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                frames.Press(at);
            } else {
                frames.Release(at);
            }
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            frames.Move(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        }
        break;
    case SDL_FINGERDOWN:
        if (!fingerDown) {
            fingerDown = true;
            finger = event.tfinger.fingerId;
            frames.Press(geometry.FingerToScreen(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_FINGERMOTION:
        if (fingerDown && event.tfinger.fingerId == finger) {
            frames.Move(geometry.FingerToScreen(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_FINGERUP:
        if (fingerDown && event.tfinger.fingerId == finger) {
            fingerDown = false;
            frames.Release(geometry.FingerToScreen(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_KEYDOWN: Key(event.key); break;
    case SDL_CONTROLLERBUTTONDOWN: GamepadButton(event.cbutton.button); break;
    case SDL_CONTROLLERAXISMOTION: Stick(event.caxis); break;
    case SDL_MOUSEWHEEL: {
        const float notches = event.wheel.preciseY;
        frames.Building().scrollWheel += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
        break;
    }
    default: break;
    }
}

InputFrame InputMapper::NextFrame()
{
    return frames.Next();
}

} // namespace eng
