/*
 * Checks the running game on each update and keeps the goal's plate and words in step with it,
 * rewriting the text only when the count changes.
 */
#include "layouts/GoalStrip.hpp"

#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "play/PlayQueries.hpp"

#include <algorithm>

namespace glimmerix {

std::string GoalStrip::CellsLeft(int32_t cells)
{
    return cells == 1 ? std::string(eng::Tr("1 cell to clear"))
                      : eng::TrFormat("{0} cells to clear", {std::to_string(cells)});
}

void GoalStrip::Update()
{
    const GameController* game = GameController::action;
    if (!plate || !text || !game) {
        return;
    }
    const bool shown = MapMode() && !game->isBossLevel;
    if (plate->ActiveSelf() != shown) {
        plate->SetActive(shown);
    }
    // A negative count is treated as 0. Since shownCells starts at -1, even a first count of 0
    // gets written.
    const int32_t cells = std::max(game->CellNotEmpty, 0);
    if (!shown || cells == shownCells) {
        return;
    }
    shownCells = cells;
    text->text = cells > 0 ? CellsLeft(cells) : std::string(eng::Tr(STAR_GOAL));
}

} // namespace glimmerix
