/*
 * Gathers page events into the frame being built, which NextFrame hands out once the queue of
 * finished frames is empty. Held state and position carry over into each new frame.
 */
#include "engine/backend/web/WebInput.hpp"

#include <algorithm>

namespace eng {

namespace {

constexpr size_t QUEUE_CAPACITY = 16;

} // namespace

WebInput::WebInput()
{
    ready.reserve(QUEUE_CAPACITY);
}

InputFrame WebInput::Fresh() const
{
    InputFrame frame;
    frame.pointerHeld = held;
    frame.pointerPosition = position;
    return frame;
}

void WebInput::Transition(Vec2 at, bool down)
{
    // A repeated press or release is dropped, position included.
    if (held == down) {
        return;
    }
    // A tap queues its press and starts a new frame for the release. With 16 frames waiting,
    // further transitions merge into the current one.
    if ((building.pointerDown || building.pointerUp) && ready.size() < QUEUE_CAPACITY) {
        ready.push_back(building);
        building = Fresh();
    }
    held = down;
    position = at;
    (down ? building.pointerDown : building.pointerUp) = true;
    building.pointerHeld = down;
    building.pointerPosition = at;
}

void WebInput::Press(Vec2 at)
{
    Transition(at, true);
}

void WebInput::Release(Vec2 at)
{
    Transition(at, false);
}

void WebInput::Move(Vec2 at)
{
    position = at;
    // After a release the frame keeps the point where it happened.
    if (!building.pointerUp) {
        building.pointerPosition = at;
    }
}

void WebInput::Wheel(float notches)
{
    building.scrollWheel += notches;
}

void WebInput::Back()
{
    building.backKey = true;
}

InputFrame WebInput::NextFrame()
{
    if (ready.empty()) {
        const InputFrame frame = building;
        building = Fresh();
        return frame;
    }
    const InputFrame frame = ready.front();
    ready.erase(ready.begin());
    return frame;
}

} // namespace eng
