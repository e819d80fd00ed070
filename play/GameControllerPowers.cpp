/*
 * Carries out the powers of jewels and the gifts of the energy bar. Blasts and lines take their
 * spots and hits from PowerKinds, so the rules of reach live there and this code applies them.
 * Clearing a type and adding time run as routines: the first holds the touch blocker up for a
 * while, the second spreads its gain over frames.
 */
#include "play/GameController.hpp"

#include "board/CellObj.hpp"
#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "engine/Random.hpp"
#include "engine/SceneObject.hpp"
#include "play/ControllerJewels.hpp"
#include "play/PlayQueries.hpp"
#include "play/PowerKinds.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"
#include "shell/Shown.hpp"
#include "shell/SoundController.hpp"

#include <array>
#include <cstddef>

namespace glimmerix {

using namespace controller;

void GameController::PBoom(int x, int y)
{
    dropjewel();
    JewelSpawner* spawner = JewelSpawner::spawn;
    if (!spawner) {
        return;
    }
    // Each jewel is looked up as its spot is visited, so one that an earlier hit removed from the
    // table is not hit again. A blast at column 0 also visits column -1, so JewelAt has to answer
    // null outside the board.
    PowerKinds::ForEachReached(PowerReach::Around, {x, y}, [spawner](BoardSpot at) {
        JewelObj* jewel = spawner->JewelAt(at);
        // A blast ignores what the cell holds, so fixed values stand in for the cell arguments.
        if (PowerKinds::HitOn(PowerReach::Around, true, 0, jewel) == PowerHit::DestroysJewel) {
            jewel->Destroy();
        }
    });
}

void GameController::PDestroyRow(int x, int y)
{
    DestroyLine(x, y, false);
}

void GameController::PDestroyCollumn(int x, int y)
{
    DestroyLine(x, y, true);
}

void GameController::DestroyLine(int x, int y, bool column)
{
    dropjewel();
    if (SoundController::Sound) {
        SoundController::Sound->Fire();
    }
    JewelSpawner* spawner = JewelSpawner::spawn;
    const GribManager* grid = GribManager::cell;
    if (!spawner || !grid) {
        return;
    }
    // Collected first: freeing a jewel can start a match that changes the tables.
    std::array<CellObj*, BOARD_ROWS> freed{};
    // Rows and columns share these arrays. A row fills at most BOARD_COLUMNS - 1 entries, so
    // BOARD_ROWS must not fall below that.
    std::array<JewelObj*, BOARD_ROWS> hit{};
    size_t freedCount = 0;
    size_t hitCount = 0;
    const PowerReach reach = column ? PowerReach::Column : PowerReach::Row;
    PowerKinds::ForEachReached(reach, {x, y}, [&](BoardSpot at) {
        CellObj* cell = grid->CellAt(at.x, at.y);
        JewelObj* jewel = spawner->JewelAt(at);
        switch (PowerKinds::HitOn(reach, cell != nullptr, cell ? cell->cell.CellEffect : 0, jewel)) {
        case PowerHit::FreesEffect: freed[freedCount++] = cell; break;
        case PowerHit::DestroysJewel: hit[hitCount++] = jewel; break;
        case PowerHit::Nothing: break;
        }
    });
    // A spot is in one list at most: where an effect breaks, the jewel on it is not in the other
    // list and survives this line.
    for (size_t k = 0; k < freedCount; ++k) {
        freed[k]->RemoveEffect();
    }
    for (size_t k = 0; k < hitCount; ++k) {
        hit[k]->Destroy();
    }
}

// Type and position are taken by value, so they outlive the caller while the routine is suspended.
eng::Routine GameController::DestroyType(int32_t type, eng::Vec3 pos)
{
    SetShown(NoSelect(), true);
    dropjewel();
    if (JewelSpawner* spawner = JewelSpawner::spawn) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            for (int y = 0; y < BOARD_ROWS; ++y) {
                JewelObj* jewel = spawner->JewelAt(x, y);
                if (!jewel || !IsKind(*jewel, type)) {
                    continue;
                }
                // Drawn before the jewel is destroyed, because the effect needs its position.
                if (EffectSpawner::effect) {
                    EffectSpawner::effect->MGE(pos, jewel->Object().WorldPosition());
                }
                jewel->Destroy();
            }
        }
    }
    co_await eng::WaitSeconds(COLOUR_CLEAR_BLOCK);
    // The blocker is asked for again after the wait, since the clock that provides it may have
    // gone.
    SetShown(NoSelect(), false);
}

void GameController::PDestroyType(int32_t type, eng::Vec3 pos)
{
    StartRoutine(DestroyType(type, pos));
}

void GameController::PBonusTime()
{
    StartRoutine(TimeInc());
}

// Adds one per frame, so the clock is seen counting up. It is fetched anew each frame because the
// screen can close in between. One step below the cap, the first frame reaches it and ends the
// routine; a clock already above the cap is brought down to it.
eng::Routine GameController::TimeInc()
{
    for (int frame = 0; frame < TIME_POWER_FRAMES; ++frame) {
        Timer* clock = Timer::timer;
        if (!clock) {
            co_return;
        }
        ++clock->GameTime;
        if (clock->GameTime >= TIME_POWER_CAP) {
            clock->GameTime = TIME_POWER_CAP;
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

void GameController::AddBonusPower()
{
    JewelSpawner* spawner = JewelSpawner::spawn;
    const GribManager* grid = GribManager::cell;
    if (!spawner || !grid) {
        return;
    }
    // Random draws with a limit: on a board with few fitting jewels the gift may be given to none,
    // but the search always ends.
    for (int tries = 0; tries < BONUS_POWER_TRIES; ++tries) {
        const int x = eng::Random::Range(0, BOARD_COLUMNS);
        const int y = eng::Random::Range(0, BOARD_ROWS);
        JewelObj* jewel = spawner->JewelAt(x, y);
        const CellObj* cell = grid->CellAt(x, y);
        if (!jewel || IsKind(*jewel, Jewel::MULTICOLOR) || jewel->jewel.JewelPower != 0 || !cell
            || cell->cell.CellEffect != 0) {
            continue;
        }
        // With the present table index 0 gives the row power and index 1 the column power.
        const int32_t power = PowerKinds::Gift(eng::Random::Range(0, PowerKinds::GiftCount()));
        jewel->jewel.JewelPower = power;
        if (EffectSpawner::effect) {
            EffectSpawner::effect->ThunderRow(&jewel->Object(), power);
        }
        return;
    }
}

} // namespace glimmerix
