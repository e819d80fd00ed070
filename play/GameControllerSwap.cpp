/*
 * Turns touches into swaps. JewelSelecter reads the pointer and keeps the selection in Pointer: a
 * press picks a jewel, holding over a neighbour tries the swap, and a release ends the hold but
 * keeps the selection. RuleChecker asks PlayRules for the verdict, then either plays the way back
 * or updates the board tables and hands both groups to JewelProcess.
 */
#include "play/GameController.hpp"

#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/Supporter.hpp"
#include "board/Ulti.hpp"
#include "engine/Camera.hpp"
#include "engine/Collider2D.hpp"
#include "engine/Input.hpp"
#include "engine/Physics2D.hpp"
#include "engine/SceneObject.hpp"
#include "play/ControllerJewels.hpp"
#include "play/PlayRules.hpp"
#include "shell/Shown.hpp"

#include <utility>

namespace glimmerix {

using namespace controller;

namespace {

// Compares against the table rather than the object's own position, so a jewel whose cell is empty
// or already taken by another does not count.
bool OnBoard(const eng::SceneObject& object)
{
    const JewelObj* jewel = JewelOf(object);
    const JewelSpawner* spawner = JewelSpawner::spawn;
    return jewel && spawner && spawner->JewelAt(SpotOf(jewel->jewel.JewelPosition)) == jewel;
}

} // namespace

void GameController::JewelSelecter()
{
    // A selected jewel that has left the board is no selection, even while
    // its object plays its last frames.
    if (Pointer && IsJewel(*Pointer) && !OnBoard(*Pointer)) {
        Pointer = nullptr;
    }
    if (eng::Input::PointerDown()) {
        PointerWentDown();
    } else if (eng::Input::PointerHeld() && ishold && Pointer) {
        PointerHeld();
    } else if (eng::Input::PointerUp()) {
        // The selection stays for a tap on a neighbour.
        ishold = false;
    }
    ShowSelection();
}

// A selection the player cannot see turns every later touch into a puzzle:
// the next press keeps it and only a held frame over another jewel moves it.
// So the marker follows the selection, however it came about.
void GameController::ShowSelection()
{
    if (Pointer && IsJewel(*Pointer)) {
        EnableSelector(Pointer->WorldPosition());
    } else {
        SetShown(Selector, false);
    }
}

void GameController::PointerWentDown()
{
    ishold = true;
    // An earlier selection is kept, which makes two taps work: tap A, release, press B, and the
    // next held frame finds B beside A and swaps them.
    if (!Pointer) {
        Pointer = JewelTouchChecker(PointerScreenPosition());
    }
    if (Supporter::sp) {
        Supporter::sp->StopSuggestionAnim();
    }
    if (currentBooster != BoosterType::None && !BoosterTouch()) {
        return;
    }
    // Touches find any collider, so anything but a jewel is dropped here. This comes after the
    // booster step, during which Pointer may still hold such an object.
    if (Pointer && !IsJewel(*Pointer)) {
        Pointer = nullptr;
    }
}

void GameController::PointerHeld()
{
    Selected = JewelTouchChecker(PointerScreenPosition());
    eng::SceneObject* second = Selected.Get();
    if (!second || second == Pointer.Get() || !IsJewel(*second)) {
        return;
    }
    if (DistanceChecker(*Pointer, *second)) {
        RuleChecker(*Pointer, *second);
        // Cleared whether the swap was taken or refused. With no selection the held branch stops
        // running, so a refused swap is not tried again on each frame until the next press.
        Pointer = nullptr;
        Selected = nullptr;
        return;
    }
    // Too far for a swap, so the jewel under the pointer becomes the new selection.
    Pointer = Selected;
    Selected = nullptr;
}

eng::SceneObject* GameController::JewelTouchChecker(eng::Vec3 mousePos) const
{
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) {
        return nullptr;
    }
    const eng::Vec3 world = camera->ScreenToWorldPoint(mousePos.XY());
    eng::Collider2D* hit = eng::Physics2D::OverlapPoint(world.XY());
    return hit ? &hit->Object() : nullptr;
}

void GameController::EnableSelector(eng::Vec3 pos)
{
    if (Selector) {
        Selector->SetWorldPosition(pos);
        Selector->SetActive(true);
    }
}

// Measures in a straight line: a side neighbour is 1 away and a diagonal one about 1.41, so
// NEIGHBOUR_DISTANCE decides whether diagonals may swap.
bool GameController::DistanceChecker(const eng::SceneObject& obj1, const eng::SceneObject& obj2) const
{
    const JewelObj* a = JewelOf(obj1);
    const JewelObj* b = JewelOf(obj2);
    return a && b && (a->jewel.JewelPosition - b->jewel.JewelPosition).Length() <= NEIGHBOUR_DISTANCE;
}

void GameController::RuleChecker(eng::SceneObject& obj1, eng::SceneObject& obj2)
{
    JewelObj* first = JewelOf(obj1);
    JewelObj* second = JewelOf(obj2);
    if (!first || !second) {
        return;
    }
    // Judged while both jewels still stand in their old cells; the groups are worked out for the
    // cells they would land on.
    const SwapVerdict verdict = PlayRules::JudgeSwap(*first, *second);
    if (!verdict.accepted) {
        first->SetBackAnimation(obj2);
        second->SetBackAnimation(obj1);
        return;
    }
    // Both targets are read before either move starts, so neither depends on a jewel already under
    // way.
    const eng::Vec2 firstTarget = obj2.LocalPosition().XY();
    const eng::Vec2 secondTarget = obj1.LocalPosition().XY();
    Ulti::MoveTo(obj1, firstTarget, SWAP_TIME);
    Ulti::MoveTo(obj2, secondTarget, SWAP_TIME);
    // Must come before JewelProcess, which places a power jewel at the centre's JewelPosition: by
    // then that has to be the cell it was moved to.
    SwapJewelPosition(obj1, obj2);
    JewelProcess(verdict.moverGroup, verdict.partnerGroup, obj1, obj2);
}

void GameController::SwapJewelPosition(eng::SceneObject& jewel1, eng::SceneObject& jewel2)
{
    JewelObj* first = JewelOf(jewel1);
    JewelObj* second = JewelOf(jewel2);
    JewelSpawner* spawner = JewelSpawner::spawn;
    if (!first || !second || !spawner) {
        return;
    }
    // The positions are exchanged first and the tables written from them. With A on (2,3) and B on
    // (3,3), A ends up in [3][3] and B in [2][3]. Both tables must be written together, as they
    // describe the same jewel.
    std::swap(first->jewel.JewelPosition, second->jewel.JewelPosition);
    for (JewelObj* moved : {first, second}) {
        const auto [x, y] = SpotOf(moved->jewel.JewelPosition);
        if (InsideBoard(x, y)) {
            spawner->JewelGrib[x][y] = &moved->Object();
            spawner->JewelGribScript[x][y] = moved;
        }
    }
    // A swap can bring the star to its goal.
    if (IsKind(*first, Jewel::STAR) || IsKind(*second, Jewel::STAR)) {
        WinChecker();
    }
}

} // namespace glimmerix
