/*
 * Runs one drop-and-refill cycle once the countdown is over: jewels fall, new ones fill the free
 * cells from above, then a pending power bonus and star are handed out. Each refill ends by
 * starting a delayed test for a possible move. If none is left, map mode clears the board and
 * respawns it, while other modes report a loss to the timer.
 */
#include "board/SpawnController.hpp"

#include "board/BoardGrid.hpp"
#include "board/CellObj.hpp"
#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/Supporter.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "play/PlayQueries.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"
#include "shell/Shown.hpp"

namespace glimmerix {

namespace {

// A position without a cell counts as not locked.
bool Locked(const GribManager& grid, int x, int y)
{
    const CellObj* cell = grid.CellAt(x, y);
    return cell && cell->cell.CellEffect == Cell::LOCK;
}

} // namespace

void SpawnController::Update()
{
    DELAY -= eng::Time::DeltaTime();
    if (DELAY > 0) {
        return;
    }
    StartRoutine(DropAndSpawn());
    // The countdown stays at or below zero, so an enabled driver would start another cycle on the
    // next frame.
    SetEnabled(false);
}

// Drop has to come before Spawn, which fills whatever is empty: the other way round, new jewels
// would take cells that the jewels above should fall into.
eng::Routine SpawnController::DropAndSpawn()
{
    Drop();
    co_await eng::EndOfFrame{};
    Spawn();
    BonusPower();
    ShowStar();
}

void SpawnController::Drop()
{
    JewelSpawner* spawner = JewelSpawner::spawn;
    const GribManager* grid = GribManager::cell;
    if (!spawner || !grid) {
        return;
    }
    // Going upwards lets a lower jewel leave its cell before the one above it looks for a target.
    for (int y = 0; y < BOARD_ROWS; ++y) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            if (JewelObj* jewel = spawner->JewelAt(x, y); jewel && !Locked(*grid, x, y)) {
                jewel->getNewPosition();
            }
        }
    }
}

void SpawnController::Spawn()
{
    JewelSpawner* spawner = JewelSpawner::spawn;
    const GribManager* grid = GribManager::cell;
    if (!spawner || !grid) {
        return;
    }
    const bool mapMode = MapMode();
    BoardLine<int, BOARD_COLUMNS> count{};
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        // Nothing is made at or below the highest lock.
        for (int y = grid->HighestLockRow(x) + 1; y < BOARD_ROWS; ++y) {
            if (!Playing() || !grid->CellAt(x, y) || spawner->JewelAt(x, y)) {
                continue;
            }
            eng::SceneObject* made = spawner->JewelInstantiate(x, y);
            JewelObj* jewel = made ? made->GetComponent<JewelObj>() : nullptr;
            if (!jewel) {
                continue;
            }
            if (mapMode && eng::Random::Value() > TIME_JEWEL_DRAW) {
                jewel->jewel.JewelPower = GameController::TIME;
                if (EffectSpawner::effect) {
                    EffectSpawner::effect->Clock(made);
                }
            }
            // The first new jewel of a column starts at height 10, the second at 11, so they fall
            // as a stack without overlapping.
            const float height = static_cast<float>(SPAWN_HEIGHT + count[x]++);
            made->SetLocalPosition({made->LocalPosition().x, height, 0});
            jewel->StartFall(jewel->jewel.JewelPosition);
            if (jewel->render) {
                jewel->render->enabled = true;
            }
        }
    }
    StartRoutine(checkNomoremove());
}

eng::Routine SpawnController::checkNomoremove()
{
    co_await eng::WaitSeconds(NO_MOVE_CHECK_DELAY);
    // HasMove does more than answer: it also renews the stored hint pair and sets the flag that
    // silences hints when nothing is found.
    if (!Supporter::sp || Supporter::sp->HasMove()) {
        co_return;
    }
    SetShown(NoSelect(), true);
    if (MapMode()) {
        StartRoutine(ReSpawnGrib());
    } else if (Timer::timer) {
        Timer::timer->Lost();
    }
}

eng::Routine SpawnController::ReSpawnGrib()
{
    SetShown(Timer::timer ? Timer::timer->Nomove : nullptr, true);
    if (JewelSpawner* spawner = JewelSpawner::spawn) {
        for (const auto& column : spawner->JewelGribScript) {
            for (JewelObj* jewel : column) {
                // The star stays on the board through a reshuffle.
                if (jewel && jewel->jewel.JewelType != Jewel::STAR) {
                    jewel->JewelDisable();
                }
            }
        }
    }
    co_await eng::WaitSeconds(RESHUFFLE_NOTICE_TIME);
    // The spawner is looked up again because it may have changed during the wait.
    if (JewelSpawner* spawner = JewelSpawner::spawn) {
        spawner->StartRoutine(spawner->Respawn());
    }
}

void SpawnController::BonusPower()
{
    GameController* controller = GameController::action;
    if (controller && controller->isAddPower) {
        controller->AddBonusPower();
        controller->isAddPower = false;
    }
}

void SpawnController::ShowStar()
{
    GameController* controller = GameController::action;
    if (controller && controller->isShowStar) {
        // The request is cleared before it is served, so one request places one star.
        controller->isShowStar = false;
        controller->ShowStar();
        controller->isStar = true;
    }
}

} // namespace glimmerix
