/*
 * Turns pointer and key events into a sequence of frames: events shape `building`, Advance moves
 * it to `ready` when the next event may not share it, and Next drains `ready` before handing out
 * `building`. `held` and `position` carry over through Fresh, while presses, releases and key
 * steps last one frame.
 */
#include "engine/InputQueue.hpp"

namespace eng {

InputQueue::InputQueue()
{
    ready.reserve(CAPACITY);
}

InputFrame InputQueue::Fresh() const
{
    InputFrame frame;
    frame.pointerHeld = held;
    frame.pointerPosition = position;
    return frame;
}

void InputQueue::Delivered(const InputFrame& frame)
{
    // The press frame itself is also held but doesn't count, so it can't stand in for the held
    // frame a release waits for.
    if (frame.pointerHeld && !frame.pointerDown) {
        pressAwaitsHeld = false;
        movedWhileHeld = false;
    }
}

void InputQueue::Advance()
{
    // A full queue drops the frame, but the state still moves on.
    if (ready.size() < CAPACITY) {
        ready.push_back(building);
        Delivered(building);
    }
    building = Fresh();
}

void InputQueue::Press(Vec2 at)
{
    if (held) {
        return;
    }
    if (HasTransition()) {
        Advance();
    }
    held = true;
    position = at;
    pressAwaitsHeld = true;
    movedWhileHeld = false;
    building.pointerDown = true;
    building.pointerHeld = true;
    building.pointerPosition = at;
}

void InputQueue::Move(Vec2 at)
{
    if (at == position) {
        return;
    }
    position = at;
    if (HasTransition()) {
        Advance();
    }
    building.pointerPosition = at;
    movedWhileHeld = movedWhileHeld || held;
}

void InputQueue::Release(Vec2 at)
{
    if (!held) {
        return;
    }
    Move(at);
    if (building.pointerDown) {
        Advance();
    }
    // A tap inside one frame thus comes out as three: down, held, up.
    if (pressAwaitsHeld || movedWhileHeld) {
        Advance();
    }
    held = false;
    building.pointerUp = true;
    building.pointerHeld = false;
    building.pointerPosition = at;
}

void InputQueue::Navigate(NavStep step)
{
    if (HasKeyStep()) {
        Advance();
    }
    building.navigation = step;
}

void InputQueue::Confirm()
{
    if (HasKeyStep()) {
        Advance();
    }
    building.confirm = true;
}

InputFrame InputQueue::Next()
{
    if (!ready.empty()) {
        const InputFrame frame = ready.front();
        ready.erase(ready.begin());
        return frame;
    }
    const InputFrame frame = building;
    Delivered(frame);
    building = Fresh();
    return frame;
}

} // namespace eng
