/*
 * Runs the level's objective: it puts the star on the board, notices when it reaches the bottom of
 * its column, and strikes at whatever still stands in the way. DestroyRandom picks the strike by
 * level kind: a jewel under the star, otherwise a cell effect, otherwise a jewel on a layered
 * cell. The candidates are gathered into lists first and one is drawn at random.
 */
#include "play/GameController.hpp"

#include "board/CellObj.hpp"
#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "play/ControllerJewels.hpp"
#include "play/PlayQueries.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"
#include "shell/SoundController.hpp"

#include <exception>
#include <string>

namespace glimmerix {

using namespace controller;

namespace {

// The objective help's shot from the energy bar.
void ThunderAt(const eng::SceneObject& target)
{
    if (EffectSpawner::effect) {
        EffectSpawner::effect->Thunder(target.WorldPosition());
    }
}

// The range test comes before the table is indexed, so a spot outside the board draws nothing.
void ThunderAtCell(int x, int y)
{
    const GribManager* grid = GribManager::cell;
    if (const eng::SceneObject* cell = grid && InsideBoard(x, y) ? grid->GribCell[x][y] : nullptr) {
        ThunderAt(*cell);
    }
}

// Walks the board row by row from row 0 and gives an empty list when there is no grid, so callers
// test for empty before drawing an index.
template <class Keep>
GameController::CellList CellsWhere(Keep keep)
{
    GameController::CellList cells;
    if (const GribManager* grid = GribManager::cell) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            for (int x = 0; x < BOARD_COLUMNS; ++x) {
                if (CellObj* cell = grid->CellAt(x, y); cell && keep(*cell, x, y)) {
                    cells.Add(cell);
                }
            }
        }
    }
    return cells;
}

} // namespace

void GameController::CellRemoveEffect(int x, int y)
{
    const GribManager* grid = GribManager::cell;
    if (!grid) {
        return;
    }
    // Side neighbours only, no diagonals. The steps are not clipped to the board: for x = 0 the
    // first one asks for column -1, so CellAt has to answer null there.
    constexpr int NEIGHBOURS[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : NEIGHBOURS) {
        if (CellObj* neighbour = grid->CellAt(x + step[0], y + step[1])) {
            neighbour->RemoveEffect();
        }
    }
}

void GameController::ShowStar()
{
    const GribManager* grid = GribManager::cell;
    JewelSpawner* spawner = JewelSpawner::spawn;
    if (!grid || !spawner) {
        return;
    }
    // The topmost row that has cells.
    for (int y = BOARD_TOP_ROW; y >= 0; --y) {
        FixedList<BoardIndex, BOARD_COLUMNS> columns;
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            if (grid->CellAt(x, y)) {
                columns.Add(x);
            }
        }
        if (!columns.Empty()) {
            // The upper bound is exclusive. With cells in columns 2, 3 and 5 the draw is 0 to 2,
            // and index 2 gives column 5.
            const int x = columns[eng::Random::Range(0, columns.Count())];
            spawner->SpawnStar({static_cast<float>(x), static_cast<float>(y)});
            if (SoundController::Sound) {
                SoundController::Sound->StarIn();
            }
            return;
        }
    }
}

// The goal is the lowest cell in the star's own column, not always row 0. If rows 0 and 1 have no
// cell there, the search stops at row 2 and the star wins on reaching it.
void GameController::WinChecker()
{
    const JewelObj* star = JewelStar.Get();
    const GribManager* grid = GribManager::cell;
    // A star landing after the level was lost stays where it landed.
    if (isBossLevel || !star || !grid || Timer::LevelEnded()) {
        return;
    }
    const BoardSpot at = SpotOf(star->jewel.JewelPosition);
    const int x = at.x;
    int lowest = 0;
    while (lowest < BOARD_TOP_ROW && !grid->CellAt(x, lowest)) {
        ++lowest;
    }
    // The loop stops at the top row without testing it, so this tells a cell found there from a
    // column with no cells, which falls back to row 0.
    if (!grid->CellAt(x, lowest)) {
        lowest = 0;
    }
    if (at.y != lowest) {
        return;
    }
    if (Timer::timer) {
        Timer::timer->Win();
    }
    TheWorld().Destroy(&star->Object());
}

void GameController::DestroyRandom()
{
    // Comes before the mode test, so the drop is started in classic mode too, where no strike
    // follows.
    dropjewel();
    if (ClassicMode()) {
        return;
    }
    if (isStar) {
        if (isBossLevel) {
            eng::Log::Write(BOSS_LEVEL_LOG);
            return;
        }
        const eng::Vec2 p = posUnderStar();
        JewelObj* jewel = JewelSpawner::spawn ? JewelSpawner::spawn->JewelAt(SpotOf(p)) : nullptr;
        // With no jewel below it, posUnderStar answers the star's own spot; this test keeps the
        // star from being struck.
        if (jewel && !IsKind(*jewel, Jewel::STAR)) {
            // The spot is kept before the jewel goes, since the shot is aimed from it afterwards.
            const BoardSpot at = SpotOf(jewel->jewel.JewelPosition);
            jewel->Destroy();
            ThunderAtCell(at.x, at.y);
        }
        return;
    }
    const CellList effects = getListCellEffect();
    if (effects.Empty()) {
        destroynotempty();
        return;
    }
    CellObj* cell = effects[eng::Random::Range(0, effects.Count())];
    cell->RemoveEffect();
    ThunderAt(cell->Object());
}

// Draws among the jewels in the rows under the star. With the star on row 4 and jewels on rows 0,
// 1 and 3, each of the three can be drawn; the empty row 2 is left out.
eng::Vec2 GameController::posUnderStar()
{
    const JewelObj* star = JewelStar.Get();
    const JewelSpawner* spawner = JewelSpawner::spawn;
    if (!star || !spawner) {
        return NO_POSITION;
    }
    const auto [x, starRow] = SpotOf(star->jewel.JewelPosition);
    FixedList<eng::Vec2, BOARD_ROWS> below;
    for (int y = 0; y < starRow; ++y) {
        if (const JewelObj* jewel = spawner->JewelAt(x, y)) {
            below.Add(jewel->jewel.JewelPosition);
        }
    }
    if (below.Empty()) {
        return {static_cast<float>(x), static_cast<float>(starRow)};
    }
    return below[eng::Random::Range(0, below.Count())];
}

GameController::CellList GameController::getListCellEffect()
{
    return CellsWhere([](const CellObj& cell, int, int) { return cell.cell.CellEffect > 0; });
}

// A layer is worked on by destroying the jewel above it, so a layered cell without a jewel is no
// target.
GameController::CellList GameController::getListNotEmpty()
{
    const JewelSpawner* spawner = JewelSpawner::spawn;
    return CellsWhere([spawner](const CellObj& cell, int x, int y) {
        return cell.cell.CellType > Cell::PLAIN && spawner && spawner->JewelAt(x, y);
    });
}

// The last resort of DestroyRandom, once no cell effect is left. An exception is logged and
// swallowed here, so a failed strike does not stop the match that asked for it.
void GameController::destroynotempty()
{
    try {
        const CellList layered = getListNotEmpty();
        if (layered.Empty()) {
            return;
        }
        CellObj* cell = layered[eng::Random::Range(0, layered.Count())];
        const auto [x, y] = SpotOf(cell->cell.CellPosition);
        if (JewelObj* jewel = JewelSpawner::spawn ? JewelSpawner::spawn->JewelAt(x, y) : nullptr) {
            jewel->Destroy();
            ThunderAt(cell->Object());
        }
    } catch (const std::exception& e) {
        eng::Log::Warn(std::string("The objective help could not clear a layer: ") + e.what());
    }
}

} // namespace glimmerix
