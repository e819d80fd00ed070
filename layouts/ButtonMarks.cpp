/*
 * Sets a map button's two marks once, at start, from the level data held by the Map component on
 * the same object.
 */
#include "layouts/ButtonMarks.hpp"

#include "board/LevelFile.hpp"
#include "engine/SceneObject.hpp"
#include "engine/WorldText.hpp"
#include "map/Map.hpp"
#include "progress/Player.hpp"

#include <string>

namespace glimmerix {

void ButtonMarks::Start()
{
    const Map* button = Object().GetComponent<Map>();
    if (!boss || !lockedNumber || !button || !button->map) {
        return;
    }
    const int level = button->map->Level;
    // Level 0 needs its own test, because 0 % n is 0 too.
    boss->enabled = level > 0 && level % LevelFile::BOSS_LEVEL_EVERY == 0;
    lockedNumber->enabled = button->map->Locked;
    if (lockedNumber->enabled) {
        lockedNumber->text = std::to_string(level);
    }
}

} // namespace glimmerix
