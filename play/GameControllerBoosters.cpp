/*
 * Carries a booster from its button to the jewel it is used on. Arming moves it from its
 * availability flag into currentBooster, or offers a video when the flag is down; a later touch
 * judges the jewel under the pointer and applies the effect. Until a jewel takes the booster,
 * currentBooster stays set and no other can be armed or offered here.
 */
#include "play/GameController.hpp"

#include "board/JewelObj.hpp"
#include "engine/Log.hpp"
#include "play/ControllerJewels.hpp"
#include "play/PlayRules.hpp"
#include "rules/BoosterInstruction.hpp"
#include "rules/Timer.hpp"
#include "services/AdController.hpp"

namespace glimmerix {

using namespace controller;

bool GameController::BoosterTouch()
{
    if (currentBooster == BoosterType::MultiColor) {
        ishold = false;
    }
    if (boosterInstruction) {
        boosterInstruction->HideInstruction();
    }
    if (!Pointer) {
        return true;
    }
    Selected = JewelTouchChecker(PointerScreenPosition());
    JewelObj* target = Selected && IsJewel(*Selected) ? JewelOf(*Selected) : nullptr;
    if (!target) {
        return true;
    }
    switch (SpendBooster(*target)) {
    case BoosterUse::Refused:
        eng::Log::Write(BOOSTER_REFUSED_LOG);
        // currentBooster is left set, so the player can try the booster on another jewel.
        return false;
    case BoosterUse::Spent:
        currentBooster = BoosterType::None;
        Pointer = nullptr;
        Selected = nullptr;
        return true;
    case BoosterUse::Kept:
        return true;
    }
    return true;
}

GameController::BoosterUse GameController::SpendBooster(JewelObj& target)
{
    switch (PlayRules::JudgeBooster(currentBooster, target)) {
    case BoosterVerdict::PassesBy: return BoosterUse::Kept;
    case BoosterVerdict::Refuses: return BoosterUse::Refused;
    case BoosterVerdict::Takes: break;
    }
    // Copied before either effect below touches the jewel.
    const eng::Vec2 at = target.jewel.JewelPosition;
    if (currentBooster == BoosterType::MultiColor) {
        MultiColorBoosterReGroup(target, Jewel::MULTICOLOR, MAGIC, at);
        return BoosterUse::Spent;
    }
    const BoardSpot spot = SpotOf(at);
    PDestroyRow(spot.x, spot.y);
    target.Destroy();
    return BoosterUse::Spent;
}

void GameController::EnableExtraTimeBooster()
{
    if (currentBooster == BoosterType::None && Timer::timer) {
        Timer::timer->ShowWatchVideoPopup(AdController::EXTRA_TIME_REWARD);
    }
}

void GameController::EnableMultiColor()
{
    Arm(BoosterType::MultiColor, isMultiColorAvailable, AdController::MULTICOLOR_REWARD);
}

void GameController::EnableRawBooster()
{
    Arm(BoosterType::Raw, isRawAvailable, AdController::ROW_REWARD);
}

void GameController::Arm(BoosterType booster, bool& available, int32_t videoNumber)
{
    if (currentBooster != BoosterType::None) {
        return;
    }
    // Checked before the play state, so a missing booster brings up the video offer even when the
    // level is not being played.
    if (!available) {
        if (Timer::timer) {
            Timer::timer->ShowWatchVideoPopup(videoNumber);
        }
        return;
    }
    // A level that has ended keeps what it has left.
    if (GameState != Timer::PLAYING) {
        return;
    }
    currentBooster = booster;
    // This is the caller's own flag: for the row booster, isRawAvailable drops to false as
    // currentBooster becomes Raw, before any jewel is touched.
    available = false;
    if (boosterInstruction) {
        boosterInstruction->ShowInstrucion();
    }
}

void GameController::MultiColorBoosterReGroup(JewelObj& item, int32_t type, int32_t power, eng::Vec2 pos)
{
    // A list of one lets ReGroup treat the single jewel as a matched group.
    JewelList alone;
    alone.Add(&item);
    ReGroup(alone, type, power, pos);
}

} // namespace glimmerix
