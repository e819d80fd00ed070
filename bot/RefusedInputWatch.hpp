#pragma once

#include "board/BoardGrid.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

#include <cstdint>

namespace eng {
class SceneObject;
}

namespace glimmerix {

class JewelObj;

// Watches the pointer as the game received it for a board that has stopped
// answering while the clock runs: swaps the match rule accepts that move
// nothing, and touches on a jewel that select nothing, made on a board at
// rest. Only gestures whose answer the selection rules leave no doubt about
// are judged: one that first reaches a diagonal jewel, or that begins with
// another jewel already selected (the selection then takes the touch), is
// counted neither way, and a touch that keeps an earlier selection is an
// answer the rules allow.
class RefusedInputWatch {
public:
    static constexpr int REFUSALS_IN_A_ROW = 5;
    // An accepted swap has exchanged its jewels before their slide ends.
    static constexpr double ANSWER_SECONDS = 0.2;

    // Watches the frame just played; true once REFUSALS_IN_A_ROW gestures in
    // a row went unanswered.
    bool Check();
    // The frame of the press that began the run of refusals.
    uint64_t Since() const { return since; }

private:
    enum class Kind : uint8_t {
        None,
        // Pressed on a jewel, no other jewel reached yet.
        Tap,
        // Then dragged onto a neighbour the match rule accepts.
        Swap,
        // Then reached a jewel whose answer the rules leave open.
        Other,
    };

    // One press, from its frame to the end of the time the game has to answer.
    struct Gesture {
        Kind kind = Kind::None;
        uint64_t pressFrame = 0;
        eng::Ref<JewelObj> first;
        BoardSpot firstAt;
        eng::Ref<JewelObj> second;
        BoardSpot secondAt;
        // The game's selection when the press came.
        eng::Ref<eng::SceneObject> selection;
        bool released = false;
        double sinceRelease = 0;
    };

    // The board takes touches: at rest, nothing armed, nothing covering it.
    static bool BoardAtRest();
    static eng::Ref<eng::SceneObject> Selection();
    // The jewel a touch at a screen point reaches when only jewels can be picked.
    static JewelObj* JewelUnder(eng::Vec2 screenPoint, BoardSpot& at);

    void Open(eng::Vec2 screenPoint, bool released);
    void Follow(bool held, bool released, eng::Vec2 screenPoint);
    void Reach(JewelObj& jewel, BoardSpot at);
    bool BoardChanged() const;
    // Judges the gesture by the selection it left.
    void Close(const eng::Ref<eng::SceneObject>& selectionAfter);
    void Refused();
    void Answered();

    Gesture gesture;
    // As the game found them when it read this frame's input.
    bool restBefore = false;
    eng::Ref<eng::SceneObject> selectionBefore;
    int refusals = 0;
    uint64_t since = 0;
};

} // namespace glimmerix
