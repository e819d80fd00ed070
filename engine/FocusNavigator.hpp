#pragma once

#include "engine/Input.hpp"
#include "engine/Ref.hpp"

#include <vector>

namespace eng {

class Button;
class Engine;

// Keyboard and gamepad play through the pointer: a focus moves between the
// buttons a click could reach, and pressing it taps the pointer on the button
// (down, held, up over three frames), so a button works exactly as it does
// under the mouse. A behaviour with a cursor of its own (a game board) claims
// the arrow keys each frame; Tab still reaches the buttons, and the focus
// cycles back to the claimant after the last one.
class FocusNavigator {
public:
    // At the start of a frame, before anything reads the input: takes the
    // navigation that is the focus's and plays a pending tap into the pointer.
    void Apply(Engine& engine, InputFrame& input);

    // A tap of the pointer at a screen point over the next three frames.
    void Tap(Vec2 screenPoint);
    bool Tapping() const { return tapPhase != NO_TAP; }

    // For this frame and the next one, the arrows (and Enter, when no button
    // has the focus) are left to the caller.
    void ClaimArrows() { claimed = true; }

    // The button with the focus, if any is shown.
    Button* Focused() const;

private:
    static constexpr int NO_TAP = -1;
    static constexpr int TAP_UP_PHASE = 2;

    void Cycle(Engine& engine, int direction);
    void MoveTowards(Engine& engine, NavStep step, InputFrame& input);
    void Collect(Engine& engine);
    void PlayTap(InputFrame& input);

    Ref<Button> focused;
    std::vector<Button*> candidates;
    bool claimed = false;
    bool claimedBefore = false;
    int tapPhase = NO_TAP;
    Vec2 tapAt;
};

} // namespace eng
