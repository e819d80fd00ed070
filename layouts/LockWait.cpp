/*
 * Shows a faint lock on board cells that stay empty below a lock. Update waits for the level's
 * timer routine and for the grid's cells, then makes the marks once, transparent. From then on
 * each frame only changes their opacity, from how long each cell has been empty. Marks and empty
 * times share one index, column by column.
 */
#include "layouts/LockWait.hpp"

#include "board/GribManager.hpp"
#include "board/JewelSpawner.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "layouts/BoardTemplates.hpp"
#include "rules/Timer.hpp"

#include <algorithm>

namespace glimmerix {

namespace {

constexpr const char* LOCK_SPRITE = "effect_4_lock";

bool CellsBuilt(const GribManager& grid)
{
    for (const auto& column : grid.GribCell) {
        for (const eng::SceneObject* cell : column) {
            if (cell) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

const eng::SpriteRenderer* LockWait::MarkAt(int x, int y) const
{
    return InsideBoard(x, y) ? marks[Index(x, y)] : nullptr;
}

void LockWait::MakeMarks()
{
    const GribManager& grid = *GribManager::cell;
    eng::World& world = eng::Engine::Current().GetWorld();
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        // Only rows below the column's highest lock can wait: a lock at row 3 gives marks in rows
        // 0 to 2. Locks that appear higher later get none.
        for (int y = 0; y < grid.HighestLockRow(x); ++y) {
            if (!grid.GribCell[x][y]) {
                continue;
            }
            eng::SceneObject& mark = world.Create("LockWait", &Object());
            mark.SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
            auto& picture = mark.AddComponent<eng::SpriteRenderer>(LOCK_SPRITE, OVERLAY_ORDER);
            picture.size = {MARK_SIZE, MARK_SIZE};
            picture.color.a = 0;
            marks[Index(x, y)] = &picture;
        }
    }
    made = true;
}

void LockWait::Update()
{
    const GribManager* grid = GribManager::cell;
    const JewelSpawner* spawner = JewelSpawner::spawn;
    // Before the level opens its jewels are not laid yet: no cell waits.
    if (!grid || !spawner || !Timer::timer || !Timer::timer->TimerRoutine) {
        return;
    }
    if (!made) {
        // The marks are made only once, so making them from a grid without cells would leave the
        // level without any.
        if (!CellsBuilt(*grid)) {
            return;
        }
        MakeMarks();
    }
    const float step = eng::Time::DeltaTime();
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        const int lock = grid->HighestLockRow(x);
        for (int y = 0; y < BOARD_ROWS; ++y) {
            eng::SpriteRenderer* mark = marks[Index(x, y)];
            if (!mark) {
                continue;
            }
            float& empty = emptyFor[Index(x, y)];
            // A jewel in the cell, or the lock above breaking, resets the time and so hides the
            // mark at once.
            empty = y < lock && !spawner->JewelAt(x, y) ? empty + step : 0;
            // After 0.6 seconds empty this is (0.6 - 0.4) / 0.4 = 0.5, an opacity of 0.25; from
            // 0.8 seconds on it stays at 0.5.
            const float shown = std::clamp((empty - SETTLE_SECONDS) / FADE_SECONDS, 0.0f, 1.0f);
            mark->color.a = shown * MARK_ALPHA;
        }
    }
}

} // namespace glimmerix
