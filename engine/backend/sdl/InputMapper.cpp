#include "engine/backend/sdl/InputMapper.hpp"

namespace eng {

namespace {

constexpr size_t QUEUE_CAPACITY = 16;

} // namespace

InputMapper::InputMapper()
{
    ready.reserve(QUEUE_CAPACITY);
}

void InputMapper::SetGeometry(int winW, int winH, int drawW, int drawH, SDL_Rect view)
{
    windowWidth = static_cast<float>(winW > 0 ? winW : 1);
    windowHeight = static_cast<float>(winH > 0 ? winH : 1);
    pointsToPixelsX = static_cast<float>(drawW) / windowWidth;
    pointsToPixelsY = static_cast<float>(drawH) / windowHeight;
    viewport = view;
}

Vec2 InputMapper::ToScreen(float windowX, float windowY) const
{
    const float px = windowX * pointsToPixelsX - static_cast<float>(viewport.x);
    const float py = windowY * pointsToPixelsY - static_cast<float>(viewport.y);
    return {px, static_cast<float>(viewport.h) - py};
}

InputFrame InputMapper::Fresh() const
{
    InputFrame frame;
    frame.pointerHeld = held;
    frame.pointerPosition = position;
    return frame;
}

void InputMapper::MakeRoom()
{
    if (building.pointerDown || building.pointerUp) {
        if (ready.size() < QUEUE_CAPACITY) {
            ready.push_back(building);
        }
        building = Fresh();
    }
}

void InputMapper::Transition(Vec2 at, bool down)
{
    if (held == down) {
        return;
    }
    MakeRoom();
    held = down;
    position = at;
    (down ? building.pointerDown : building.pointerUp) = true;
    building.pointerHeld = down;
    building.pointerPosition = at;
}

void InputMapper::Move(Vec2 at)
{
    position = at;
    if (!building.pointerUp) {
        building.pointerPosition = at;
    }
}

void InputMapper::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; SDL's mouse copies of them are skipped.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            const Vec2 at = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            Transition(at, event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            Move(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        }
        break;
    case SDL_FINGERDOWN:
        if (!fingerDown) {
            fingerDown = true;
            finger = event.tfinger.fingerId;
            Transition(ToScreen(event.tfinger.x * windowWidth, event.tfinger.y * windowHeight), true);
        }
        break;
    case SDL_FINGERMOTION:
        if (fingerDown && event.tfinger.fingerId == finger) {
            Move(ToScreen(event.tfinger.x * windowWidth, event.tfinger.y * windowHeight));
        }
        break;
    case SDL_FINGERUP:
        if (fingerDown && event.tfinger.fingerId == finger) {
            fingerDown = false;
            Transition(ToScreen(event.tfinger.x * windowWidth, event.tfinger.y * windowHeight), false);
        }
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
            building.backKey = true;
        }
        break;
    case SDL_MOUSEWHEEL: {
        const float notches = event.wheel.preciseY;
        building.scrollWheel += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
        break;
    }
    default: break;
    }
}

InputFrame InputMapper::NextFrame()
{
    if (!ready.empty()) {
        const InputFrame frame = ready.front();
        ready.erase(ready.begin());
        return frame;
    }
    const InputFrame frame = building;
    building = Fresh();
    return frame;
}

} // namespace eng
