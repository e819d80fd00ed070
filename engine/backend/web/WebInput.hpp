#pragma once

#include "engine/Input.hpp"
#include "engine/InputQueue.hpp"
#include "engine/Math.hpp"

namespace eng {

// The page's pointer, touch, wheel and back-key events turned into the
// engine's input frames, by the rules of InputQueue: a busy page delivers a
// whole tap or drag between two frames, and the game still sees each of its
// steps.
class WebInput {
public:
    // Positions are screen pixels of the game's viewport, y up.
    void Press(Vec2 at) { frames.Press(at); }
    void Release(Vec2 at) { frames.Release(at); }
    void Move(Vec2 at) { frames.Move(at); }
    void Wheel(float notches) { frames.Building().scrollWheel += notches; }
    void Back() { frames.Building().backKey = true; }

    InputFrame NextFrame() { return frames.Next(); }

private:
    InputQueue frames;
};

} // namespace eng
