/*
 * Translates SDL events into the engine's terms and passes them to devices, which builds the input
 * frames that NextFrame returns. Handle sorts events by type: pointer positions go through the
 * geometry into screen coordinates, keys through KeyOf, and controller buttons and the left stick
 * straight into the frame queue. SetGeometry must be called before pointer events are handled and
 * again when the window or viewport changes. The only state kept here besides that is each stick
 * axis's last step.
 */
#include "engine/backend/sdl/InputMapper.hpp"

namespace eng {

namespace {

// A stick pushed past this share of its travel steps; it must come back
// under the lower one before it steps again.
constexpr int STICK_PUSH = 16000;
constexpr int STICK_RELEASE = 8000;

// Keys without a meaning of their own are still reported, as Key::Other, rather than dropped.
Key KeyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_F11: return Key::F11;
    default: return Key::Other;
    }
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
    // Between the two limits the last step stands, so a stick trembling near the push limit does
    // not step repeatedly. From 20000 back to 12000 it stays 1; at 7000 it becomes 0, and only
    // then can 17000 step again.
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
    return devices.TakeFullscreenToggle();
}

void InputMapper::KeyPress(const SDL_KeyboardEvent& key)
{
    const uint16_t mod = key.keysym.mod;
    // Repeats of a held key are passed on with a flag, leaving the choice to devices.
    devices.KeyDown(KeyOf(key.keysym.sym), (mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0, key.repeat != 0);
}

void InputMapper::GamepadButton(uint8_t button)
{
    InputQueue& frames = devices.Frames();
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
    // The right stick and the triggers arrive as axis events too and are ignored.
    if (!horizontal && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) {
        return;
    }
    // A reference, so the store at the end reaches the member; each axis remembers its own step,
    // and a diagonal push gives one step on each.
    int& last = horizontal ? stickX : stickY;
    const int step = StickStep(axis.value, last);
    // A held stick sends many axis events but navigates once. Swinging from one side straight to
    // the other counts as a new step, even if no event showed the centre.
    if (step != 0 && step != last) {
        // The stick's y grows downwards.
        devices.Frames().Navigate(horizontal ? (step > 0 ? NavStep::Right : NavStep::Left)
                                             : (step > 0 ? NavStep::Down : NavStep::Up));
    }
    // Stored on every event, 0 included, since the return to the centre is what allows the same
    // direction again.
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
                devices.MousePress(at);
            } else {
                devices.MouseRelease(at);
            }
        }
        break;
    case SDL_MOUSEMOTION:
        // Moves are passed on whether or not a button is down.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            devices.MouseMove(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        }
        break;
    case SDL_FINGERDOWN:
        // Finger positions are shares of the window, not points, so they need their own
        // conversion.
        devices.FingerDown(event.tfinger.fingerId, geometry.FingerToScreen(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        devices.FingerMove(event.tfinger.fingerId, geometry.FingerToScreen(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        devices.FingerUp(event.tfinger.fingerId, geometry.FingerToScreen(event.tfinger.x, event.tfinger.y));
        break;
    // Only the press is handled; a key's release has no case here.
    case SDL_KEYDOWN: KeyPress(event.key); break;
    case SDL_CONTROLLERBUTTONDOWN: GamepadButton(event.cbutton.button); break;
    case SDL_CONTROLLERAXISMOTION: Stick(event.caxis); break;
    case SDL_MOUSEWHEEL: {
        // The precise value keeps the fractions of a notch that smooth wheels and touchpads send.
        const float notches = event.wheel.preciseY;
        // SDL reports a flipped wheel with its sign reversed, and negating it gives both settings
        // the same meaning.
        devices.Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
        break;
    }
    default: break;
    }
}

InputFrame InputMapper::NextFrame()
{
    return devices.NextFrame();
}

} // namespace eng
