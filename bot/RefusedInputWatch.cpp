/*
 * Judges each pointer press on a resting board by what it leaves behind and counts consecutive
 * presses that got no answer. Check runs once after each frame: a press closes the gesture before
 * it and opens a new one, and other frames follow the open gesture until the board moves or the
 * wait after release runs out. Any answer sets the count back to zero. The rest state and
 * selection saved at the end of one Check are what the next one compares with, so frames must not
 * be skipped.
 */
#include "bot/RefusedInputWatch.hpp"

#include "board/JewelList.hpp"
#include "board/JewelObj.hpp"
#include "bot/PlayState.hpp"
#include "bot/SwapLister.hpp"
#include "engine/Camera.hpp"
#include "engine/Collider2D.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Physics2D.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "play/GameController.hpp"

#include <cstdlib>

namespace glimmerix {

namespace {

bool Orthogonal(BoardSpot a, BoardSpot b)
{
    // Steps across plus steps up must total one: (2,3) to (2,4) gives 1, the diagonal (2,3) to
    // (3,4) gives 2, and a cell with itself gives 0.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

} // namespace

bool RefusedInputWatch::BoardAtRest()
{
    // Settled() has to stay first and be false without a play screen, because action is
    // dereferenced right after it with no null check.
    return PlayState::Settled() && GameController::action->currentBooster == GameController::BoosterType::None
           && !eng::Engine::Current().Covered();
}

eng::Ref<eng::SceneObject> RefusedInputWatch::Selection()
{
    return GameController::action ? GameController::action->Pointer : nullptr;
}

JewelObj* RefusedInputWatch::JewelUnder(eng::Vec2 screenPoint, BoardSpot& at)
{
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) {
        return nullptr;
    }
    const eng::Vec2 world = camera->ScreenToWorldPoint(screenPoint).XY();
    JewelObj* best = nullptr;
    const eng::Collider2D* bestCollider = nullptr;
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            JewelObj* jewel = PlayState::JewelAt({x, y});
            const eng::Collider2D* collider = jewel ? jewel->Object().GetComponent<eng::Collider2D>() : nullptr;
            // Colliders can overlap, so the whole board is scanned and PickedOver settles which
            // hit wins. On a miss, at keeps the caller's value.
            if (collider && eng::Physics2D::Hits(*collider, world)
                && (!bestCollider || eng::Physics2D::PickedOver(*collider, *bestCollider))) {
                best = jewel;
                bestCollider = collider;
                at = {x, y};
            }
        }
    }
    return best;
}

void RefusedInputWatch::Open(eng::Vec2 screenPoint, bool released)
{
    gesture = {};
    // What the game read this frame was the board of the last one; a board
    // that moved since, or a press that moved it, is no question put to it.
    if (!restBefore || !BoardAtRest()) {
        return;
    }
    BoardSpot at;
    JewelObj* jewel = JewelUnder(screenPoint, at);
    if (!jewel) {
        return;
    }
    gesture.kind = Kind::Tap;
    gesture.pressFrame = eng::Time::FrameCount();
    gesture.first = jewel;
    gesture.firstAt = at;
    gesture.selection = selectionBefore;
    gesture.released = released;
}

void RefusedInputWatch::Reach(JewelObj& jewel, BoardSpot at)
{
    JewelObj& first = *gesture.first;
    // With another jewel selected, the press went to that selection.
    const bool firstSelectable = !gesture.selection || gesture.selection.Get() == &first.Object();
    // The groups are only there to satisfy Accepts; the verdict alone matters here. Either branch
    // moves the kind away from Tap, so only the first other jewel reached classifies the gesture.
    JewelList moverGroup;
    JewelList partnerGroup;
    if (firstSelectable && Orthogonal(gesture.firstAt, at) && SwapLister::Accepts(first, jewel, moverGroup, partnerGroup)) {
        gesture.kind = Kind::Swap;
        gesture.second = jewel;
        gesture.secondAt = at;
    } else {
        gesture.kind = Kind::Other;
    }
}

bool RefusedInputWatch::BoardChanged() const
{
    return !BoardAtRest() || PlayState::JewelAt(gesture.firstAt) != gesture.first.Get()
           || (gesture.kind == Kind::Swap && PlayState::JewelAt(gesture.secondAt) != gesture.second.Get());
}

void RefusedInputWatch::Follow(bool held, bool released, eng::Vec2 screenPoint)
{
    // Movement is tested before anything else, so a gesture that reaches Close from here has left
    // its jewels in place.
    if (BoardChanged()) {
        Answered();
        return;
    }
    if (held && gesture.kind == Kind::Tap && !gesture.released) {
        BoardSpot at;
        if (JewelObj* jewel = JewelUnder(screenPoint, at); jewel && jewel != gesture.first.Get()) {
            Reach(*jewel, at);
        }
    }
    if (released) {
        gesture.released = true;
    } else if (gesture.released) {
        // Counting starts on the frame after the release. At 60 frames a second, the 0.2 seconds
        // take about 12 frames.
        gesture.sinceRelease += eng::Time::UnscaledDeltaTime();
    }
    if (gesture.released && gesture.sinceRelease >= ANSWER_SECONDS) {
        Close(Selection());
    }
}

void RefusedInputWatch::Close(const eng::Ref<eng::SceneObject>& selectionAfter)
{
    const bool selectionKept = selectionAfter == gesture.selection;
    switch (gesture.kind) {
    case Kind::Swap:
        // A swap needs no look at the selection: the rule accepted it, yet the jewels did not
        // move.
        Refused();
        break;
    case Kind::Tap:
        if (!selectionKept) {
            Answered();
        } else if (!selectionAfter) {
            // With nothing selected before or after, the tap had no effect. A kept selection that
            // is not null falls through and leaves the count as it was.
            Refused();
        }
        break;
    case Kind::Other:
        if (!selectionKept) {
            Answered();
        }
        break;
    case Kind::None:
        break;
    }
    gesture.kind = Kind::None;
}

void RefusedInputWatch::Refused()
{
    if (refusals == 0) {
        since = gesture.pressFrame;
    }
    ++refusals;
}

void RefusedInputWatch::Answered()
{
    refusals = 0;
    gesture.kind = Kind::None;
}

bool RefusedInputWatch::Check()
{
    const eng::InputFrame& input = eng::Engine::Current().CurrentInput();
    if (input.pointerDown) {
        // The last gesture is judged as the frame before this press left it.
        Close(selectionBefore);
        Open(input.pointerPosition, input.pointerUp);
    } else if (gesture.kind != Kind::None) {
        Follow(input.pointerHeld, input.pointerUp, input.pointerPosition);
    }
    // Saved last, because Close and Open above still need the values from the frame before.
    restBefore = BoardAtRest();
    selectionBefore = Selection();
    return refusals >= REFUSALS_IN_A_ROW;
}

} // namespace glimmerix
