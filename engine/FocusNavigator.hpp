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
// cycles back to the claimant after the last one. The claimant reads the
// arrows and Enter itself and leaves them alone while a button has the focus.
class FocusNavigator {
public:
    // At the start of a frame, before anything reads the input: Tab moves
    // the focus, and a pending tap or scroll is played into the pointer.
    void Apply(Engine& engine, InputFrame& input);
    // After the behaviours' updates: the arrows and Enter, unless a
    // behaviour claimed them and no button has the focus.
    void AfterUpdate(Engine& engine, const InputFrame& input);

    // A tap of the pointer at a screen point over the next three frames.
    void Tap(Vec2 screenPoint);
    bool Tapping() const { return tapPhase != NO_TAP; }

    // Called from an update: this frame's arrows (and Enter, when no button
    // has the focus) are the caller's; Tab gets a place for it in its ring.
    void ClaimArrows() { claimed = true; }

    // The button with the focus, if any is shown.
    Button* Focused() const;
    void Clear() { focused = nullptr; }

private:
    static constexpr int NO_TAP = -1;
    static constexpr int TAP_UP_PHASE = 2;

    void Cycle(Engine& engine, int direction);
    void MoveTowards(Engine& engine, NavStep step);
    void Collect(Engine& engine);
    void PlayTap(InputFrame& input);

    Ref<Button> focused;
    std::vector<Button*> candidates;
    bool claimed = false;
    bool claimedBefore = false;
    int tapPhase = NO_TAP;
    Vec2 tapAt;
    float wheel = 0;
    Vec2 wheelAt;
};

} // namespace eng
