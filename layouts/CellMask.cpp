/*
 * Retries each frame until the grid holds a cell, then fills the clip area with one box per
 * occupied column and disables itself.
 */
#include "layouts/CellMask.hpp"

#include "board/BoardGrid.hpp"
#include "board/GribManager.hpp"
#include "engine/ClipArea.hpp"
#include "engine/SceneObject.hpp"

#include <algorithm>

namespace glimmerix {

namespace {

constexpr float HALF_CELL = 0.5f;

} // namespace

void CellMask::Update()
{
    const GribManager* grid = GribManager::cell;
    eng::ClipArea* area = Object().GetComponent<eng::ClipArea>();
    if (!grid || !area) {
        return;
    }
    area->boxes.clear();
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        int lowest = BOARD_ROWS;
        int highest = -1;
        for (int y = 0; y < BOARD_ROWS; ++y) {
            if (grid->GribCell[x][y]) {
                lowest = std::min(lowest, y);
                highest = y;
            }
        }
        if (highest >= 0) {
            const float fx = static_cast<float>(x);
            // One box spans lowest to highest cell, gaps included: column 3 with cells in rows 2
            // and 6 gives (2.5, 1.5) to (3.5, 6.5).
            area->boxes.push_back({{fx - HALF_CELL, static_cast<float>(lowest) - HALF_CELL},
                                   {fx + HALF_CELL, static_cast<float>(highest) + HALF_CELL}});
        }
    }
    if (!area->boxes.empty()) {
        SetEnabled(false);
    }
}

} // namespace glimmerix
