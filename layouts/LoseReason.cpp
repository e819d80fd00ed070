/*
 * Words the lose panel each time it is enabled. The title comes from the game mode and the clock;
 * the detail comes from checking the level's goals in turn, boss, cells, then star, and describing
 * the first one still unmet.
 */
#include "layouts/LoseReason.hpp"

#include "board/CellObj.hpp"
#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "engine/Messages.hpp"
#include "engine/Text.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "play/PlayQueries.hpp"
#include "rules/Timer.hpp"

namespace glimmerix {

void LoseReason::OnEnable()
{
    if (!title) {
        return;
    }
    // A missing timer counts as no time left, so the title then falls back to the out-of-time one.
    const bool clockLeft = Timer::timer && Timer::timer->GameTime > 0;
    const bool classic = ClassicMode();
    title->text = eng::Tr(classic && clockLeft ? NO_MORE_MOVES : OUT_OF_TIME);
    if (detail) {
        detail->text = WhatWasLeft();
    }
}

namespace {

// The count in the singular or the plural pattern; the counts here are never 0.
std::string Counted(int count, const char* one, const char* many)
{
    return eng::TrFormat(count == 1 ? one : many, {std::to_string(count)});
}

} // namespace

std::string LoseReason::WhatWasLeft()
{
    const GameController* game = GameController::action;
    if (!game || ClassicMode()) {
        return "";
    }
    if (game->isBossLevel) {
        return eng::TrFormat("The boss still had {0} health", {std::to_string(game->healthOnText)});
    }
    if (game->CellNotEmpty > 0) {
        return Counted(game->CellNotEmpty, eng::Marked("{0} cell was left to clear"),
                       eng::Marked("{0} cells were left to clear"));
    }
    // Reached only with no cells left to clear. Both -1, for no star, and 0, for a star at the
    // bottom, leave the detail empty.
    const int under = CellsUnderStar();
    if (under > 0) {
        return Counted(under, eng::Marked("The star was {0} cell from the bottom"),
                       eng::Marked("The star was {0} cells from the bottom"));
    }
    return "";
}

// Counts the cells that exist, not the rows: a star in row 5 with two holes below it gives 3.
int LoseReason::CellsUnderStar()
{
    const GameController* game = GameController::action;
    const JewelObj* star = game ? game->JewelStar.Get() : nullptr;
    const GribManager* grid = GribManager::cell;
    if (!star || !grid) {
        return -1;
    }
    const auto [x, top] = SpotOf(star->jewel.JewelPosition);
    int under = 0;
    for (int y = 0; y < top; ++y) {
        under += grid->CellAt(x, y) ? 1 : 0;
    }
    return under;
}

} // namespace glimmerix
