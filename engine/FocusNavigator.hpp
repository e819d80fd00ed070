#pragma once

#include "engine/Input.hpp"
#include "engine/Ref.hpp"

#include <vector>

namespace eng {

class Engine;
class FocusScope;
class SceneObject;

// Keyboard and gamepad play through the pointer: a focus moves between the
// things a click could reach (interface buttons, and world objects marked
// Focusable), and pressing it taps the pointer on the focused one (down,
// held, up over three frames), so it works exactly as it does under the mouse.
// A behaviour with a cursor of its own (a grid of pieces) claims the arrow keys
// each frame; Tab still reaches the buttons, and the focus cycles back to the
// claimant after the last one. The claimant reads the arrows and Enter itself
// and leaves them alone while something has the focus.
// Focus scopes (FocusScope) give a screen or a popup its first focus and let
// a modal popup keep the focus to itself until it closes.
class FocusNavigator {
public:
    // Where the focus is, in screen pixels (origin bottom left).
    struct Area {
        Vec2 centre;
        Vec2 size;
    };

    // At the start of a frame, before anything reads the input: Tab moves
    // the focus, and a pending tap or scroll is played into the pointer.
    void Apply(Engine& engine, InputFrame& input);
    // After the behaviours' updates: the arrows and Enter, unless a
    // behaviour claimed them and nothing has the focus.
    void AfterUpdate(Engine& engine, const InputFrame& input);

    // A tap of the pointer at a screen point over the next three frames.
    void Tap(Vec2 screenPoint);
    bool Tapping() const { return tapPhase != NO_TAP; }

    // Called from an update: this frame's arrows (and Enter, when nothing
    // has the focus) are the caller's; Tab gets a place for it in its ring.
    void ClaimArrows() { claimed = true; }

    // The object with the focus, if any is shown.
    SceneObject* Focused() const;
    // Whether a modal scope is shown: a claimant then leaves the keys alone.
    bool ModalShown() const { return topModal; }
    // Its area on the screen; false when nothing has the focus.
    bool FocusedArea(Area& area) const;
    void Clear() { focused = nullptr; }

private:
    static constexpr int NO_TAP = -1;
    static constexpr int TAP_UP_PHASE = 2;

    // A scope covered by a modal one, and where its focus was.
    struct Covered {
        Ref<FocusScope> scope;
        Ref<SceneObject> focus;
    };

    void Cycle(Engine& engine, int direction);
    void MoveTowards(Engine& engine, NavStep step);
    void Collect(Engine& engine);
    void PlayTap(InputFrame& input);
    void FollowScopes(Engine& engine);
    bool InTopScope(const SceneObject& object) const;
    bool SliderTook(const InputFrame& input);

    Ref<SceneObject> focused;
    Ref<FocusScope> top;
    bool topModal = false;
    std::vector<Covered> covered;
    std::vector<SceneObject*> candidates;
    bool claimed = false;
    bool claimedBefore = false;
    int tapPhase = NO_TAP;
    Vec2 tapAt;
    float wheel = 0;
    Vec2 wheelAt;
};

} // namespace eng
