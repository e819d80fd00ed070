/*
 * Resolves groups of jewels into what the board does next. A taken swap or a landed jewel enters
 * through JewelProcess, and ListProcess chooses by group size between clearing the group and
 * merging it into a power jewel. The power jewel comes later, from a routine, while the combo
 * count and the drop are handled at once.
 */
#include "play/GameController.hpp"

#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/SpawnController.hpp"
#include "engine/Collider2D.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "play/ControllerJewels.hpp"
#include "play/PlayRules.hpp"
#include "rules/EffectSpawner.hpp"
#include "shell/SoundController.hpp"

namespace glimmerix {

using namespace controller;

namespace {

void PlayCrash()
{
    if (SoundController::Sound) {
        SoundController::Sound->JewelCrash();
    }
}

void FlashGlass()
{
    if (EffectSpawner::effect) {
        EffectSpawner::effect->glass();
    }
}

void CountCombo()
{
    if (EffectSpawner::effect) {
        ++EffectSpawner::effect->ComboCount;
    }
}

} // namespace

void GameController::JewelProcess(
    const JewelList& list1, const JewelList& list2, eng::SceneObject& obj1, eng::SceneObject& obj2)
{
    const JewelObj* first = JewelOf(obj1);
    const JewelObj* second = JewelOf(obj2);
    if (!first || !second) {
        return;
    }
    // Each side is judged on its own, so one swap can clear a colour on one side and a group on
    // the other.
    const auto resolve = [this](const JewelObj& jewel, const JewelList& list, eng::SceneObject& own,
                                eng::SceneObject& other) {
        switch (PlayRules::Resolves(jewel, list)) {
        case SwapSide::Group: ListProcess(list, other, &own, jewel.jewel.JewelType); break;
        case SwapSide::ColourClear: ColourClear(own, other); break;
        case SwapSide::Nothing: break;
        }
    };
    resolve(*first, list1, obj1, obj2);
    resolve(*second, list2, obj2, obj1);
}

// Both objects must carry a JewelObj, since neither lookup is tested here; JewelProcess checks
// them first. With a multicolor jewel swapped onto type 3, the type 3 jewel goes at once and
// DestroyType sweeps the remaining ones.
void GameController::ColourClear(eng::SceneObject& multicolor, eng::SceneObject& other)
{
    JewelObj& bomb = *JewelOf(multicolor);
    JewelObj& target = *JewelOf(other);
    target.Destroy();
    StartRoutine(DestroyType(target.jewel.JewelType, other.WorldPosition()));
    bomb.Destroy();
}

void GameController::JewelProcess(const JewelList& list1, eng::SceneObject& obj1)
{
    if (const JewelObj* landed = JewelOf(obj1); landed && list1.Count() >= JewelObj::MATCH_SIZE) {
        ListProcess(list1, obj1, nullptr, landed->jewel.JewelType);
    }
}

bool GameController::ListProcess(const JewelList& list, eng::SceneObject& obj, eng::SceneObject* obj1, int32_t type)
{
    // In a swap obj1 owns the group, so the power jewel appears where the player moved it; a
    // landed jewel passes null and is the centre itself.
    JewelObj* centre = JewelOf(obj1 ? *obj1 : obj);
    if (!centre || list.Count() < JewelObj::MATCH_SIZE) {
        return false;
    }
    JewelScript = centre;
    const eng::Vec2 at = centre->jewel.JewelPosition;
    if (list.Count() == JewelObj::MATCH_SIZE) {
        DestroyJewel(list);
    } else if (list.Count() == BLAST_GROUP) {
        ReGroup(list, type, BOOM, at);
        DestroyRandom();
    } else {
        eng::Log::Write(MULTICOLOR_CREATED_LOG);
        ReGroup(list, Jewel::MULTICOLOR, MAGIC, at);
    }
    CountCombo();
    // These two strikes come on top of the one a blast group gets in its own branch.
    if (list.Count() >= MULTICOLOR_GROUP) {
        DestroyRandom();
        DestroyRandom();
    }
    dropjewel();
    return true;
}

void GameController::DestroyJewel(const JewelList& list)
{
    PlayCrash();
    FlashGlass();
    for (JewelObj* member : list) {
        member->Destroy();
    }
}

void GameController::ReGroup(const JewelList& list, int32_t type, int32_t power, eng::Vec2 pos)
{
    PlayCrash();
    FlashGlass();
    for (JewelObj* member : list) {
        member->ReGroup(pos);
    }
    StartRoutine(SpawnJewelPower(type, power, pos));
}

// The spawner is looked up after the first wait, because it may be gone by the time the delay
// ends.
eng::Routine GameController::SpawnJewelPower(int32_t type, int32_t power, eng::Vec2 pos)
{
    co_await eng::WaitSeconds(POWER_JEWEL_DELAY);
    JewelSpawner* spawner = JewelSpawner::spawn;
    if (!spawner) {
        co_return;
    }
    const eng::Ref<eng::SceneObject> made = spawner->SpawnJewelPower(type, power, {pos.x, pos.y, JewelSpawner::JEWEL_DEPTH});
    co_await eng::WaitSeconds(POWER_JEWEL_TOUCH_DELAY);
    // Touches find jewels through their colliders, so the new jewel is made touchable here, after
    // its second delay.
    if (eng::Collider2D* collider = made ? made->GetComponent<eng::Collider2D>() : nullptr) {
        collider->enabled = true;
    }
}

// Calling this again while a drop is pending just sets the delay back to DROP_DELAY, so several
// clears in one move can each ask for it.
void GameController::dropjewel()
{
    if (drop) {
        drop->DELAY = DROP_DELAY;
        drop->SetEnabled(true);
    }
}

} // namespace glimmerix
