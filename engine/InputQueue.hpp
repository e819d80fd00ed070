#pragma once

#include "engine/Input.hpp"
#include "engine/Math.hpp"

#include <vector>

namespace eng {

// The input frames a backend hands the engine, one per engine frame, built
// from the events as they arrive. A frame can last long (a loaded machine, a
// busy page), so a whole gesture may arrive between two frames; the queue
// still hands the game what happened, in order:
// - a press or a release keeps the point where it happened;
// - a frame carries at most one press or release and one navigation step;
//   more go to the following frames;
// - before a release the game always gets a held frame at the last point the
//   pointer reached, so a drag or a tap that fits in one frame is seen held.
class InputQueue {
public:
    // Frames waiting beyond the one being built; more are dropped.
    static constexpr size_t CAPACITY = 16;

    InputQueue();

    // Positions are in the engine's screen space.
    void Press(Vec2 at);
    void Release(Vec2 at);
    void Move(Vec2 at);
    void Navigate(NavStep step);
    void Confirm();
    // The frame being built, for what may share a frame (the back and pause
    // keys, the wheel).
    InputFrame& Building() { return building; }
    bool Held() const { return held; }

    InputFrame Next();

private:
    bool HasTransition() const { return building.pointerDown || building.pointerUp; }
    bool HasKeyStep() const { return building.navigation != NavStep::None || building.confirm; }
    // Queues the frame being built and starts the next one.
    void Advance();
    // Notes that the game has been given the pointer held where it is.
    void Delivered(const InputFrame& frame);
    InputFrame Fresh() const;

    std::vector<InputFrame> ready;
    InputFrame building;
    Vec2 position;
    bool held = false;
    // The press has not yet been followed by a held frame.
    bool pressAwaitsHeld = false;
    // The pointer moved while held since the last held frame.
    bool movedWhileHeld = false;
};

} // namespace eng
