#pragma once

#include "engine/Input.hpp"
#include "engine/Math.hpp"

#include <vector>

namespace eng {

// The page's pointer, touch, wheel and back-key events turned into the
// engine's input frames. A press and a release within one frame are both kept:
// each transition gets a frame of its own, so a quick tap is never lost.
class WebInput {
public:
    WebInput();

    // Positions are screen pixels of the game's viewport, y up.
    void Press(Vec2 at);
    void Release(Vec2 at);
    void Move(Vec2 at);
    void Wheel(float notches);
    void Back();

    InputFrame NextFrame();

private:
    void Transition(Vec2 at, bool down);
    InputFrame Fresh() const;

    std::vector<InputFrame> ready;
    InputFrame building;
    Vec2 position;
    bool held = false;
};

} // namespace eng
