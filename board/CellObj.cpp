/*
 * Keeps one board cell's record and its looks in step: it draws the layers and the effect overlay,
 * takes layers off and clears the effect. Layer and effect pictures come from the same list, held
 * by the published GribManager. Taking a layer lowers the record first and starts a clip, whose
 * event then changes the picture.
 */
#include "board/CellObj.hpp"

#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "engine/Animation.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "play/GameController.hpp"
#include "rules/EffectSpawner.hpp"
#include "shell/SoundController.hpp"

namespace glimmerix {

namespace {

const std::string& CellSprite(int index)
{
    // The result is a reference, so the empty fallback has to outlive the call.
    static const std::string none;
    const GribManager* grid = GribManager::cell;
    if (!grid || index < 0 || static_cast<size_t>(index) >= grid->CellSprite.size()) {
        return none;
    }
    return grid->CellSprite[static_cast<size_t>(index)];
}

} // namespace

void CellObj::SetSprite(int type)
{
    if (render) {
        render->sprite = CellSprite(type);
    }
    setChilEffectSprite(cell.CellEffect);
}

void CellObj::setChilEffectSprite(int celleffect)
{
    if (!overlay) {
        return;
    }
    if (celleffect < 1) {
        overlay->SetActive(false);
        return;
    }
    if (auto* sprite = overlay->GetComponent<eng::SpriteRenderer>()) {
        sprite->sprite = CellSprite(celleffect);
    }
    overlay->SetActive(true);
}

void CellObj::CelltypeProcess()
{
    if (cell.CellType <= Cell::PLAIN) {
        return;
    }
    --cell.CellType;
    runAnim();
    GameController* controller = GameController::action;
    // Counts the cell once, on the step to plain: type 3 goes to 2, then to 1, and only the second
    // step lowers the count. The early return above keeps later calls from counting it again.
    if (cell.CellType == Cell::PLAIN && controller) {
        --controller->CellNotEmpty;
        if (controller->CellNotEmpty == 0) {
            controller->isShowStar = true;
        }
    }
}

void CellObj::runAnim()
{
    if (animation) {
        animation->enabled = true;
        animation->Play(CLIP_CHANGE_SPRITE);
    }
}

void CellObj::SetSpriteEvent()
{
    if (render) {
        // CelltypeProcess has already lowered the type: a cell going from 3 to 2 now shows picture
        // 1.
        render->sprite = CellSprite(cell.CellType - 1);
    }
}

void CellObj::RemoveEffect()
{
    if (cell.CellEffect < 1) {
        return;
    }
    if (overlay) {
        overlay->SetActive(false);
    }
    const auto [x, y] = SpotOf(cell.CellPosition);
    EffectSpawner* effects = EffectSpawner::effect;
    SoundController* sound = SoundController::Sound;
    if (cell.CellEffect == Cell::ICE) {
        if (effects) {
            effects->IceCrash(x, y);
        }
        if (sound) {
            sound->IceCrash();
        }
    } else if (cell.CellEffect == Cell::LOCK) {
        if (effects) {
            effects->LockCrash(x, y);
        }
        if (sound) {
            sound->LockCrash();
        }
    }
    // Cleared before the jewel's rule check, so the check runs with the effect already gone from
    // the record.
    cell.CellEffect = 0;
    if (JewelSpawner* spawner = JewelSpawner::spawn) {
        if (JewelObj* jewel = spawner->JewelAt(x, y)) {
            jewel->RuleChecker();
        }
    }
}

} // namespace glimmerix
