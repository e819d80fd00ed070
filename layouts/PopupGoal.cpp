/*
 * Picks the popup's goal text from the current map's level at every switch-on.
 */
#include "layouts/PopupGoal.hpp"

#include "board/LevelFile.hpp"
#include "engine/Messages.hpp"
#include "engine/Text.hpp"
#include "map/CameraMovement.hpp"
#include "progress/Player.hpp"

namespace glimmerix {

void PopupGoal::OnEnable()
{
    const CameraMovement* view = CameraMovement::mcamera;
    if (!line || !view || !view->map) {
        return;
    }
    const int level = view->map->Level;
    // Zero divides evenly too, so the level > 0 test keeps it on CELLS_GOAL.
    line->text = eng::Tr(level > 0 && level % LevelFile::BOSS_LEVEL_EVERY == 0 ? BOSS_GOAL : CELLS_GOAL);
}

} // namespace glimmerix
