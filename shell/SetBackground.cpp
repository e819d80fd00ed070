/*
 * Picks the backdrop picture once, when the object starts, and falls back to the first one when
 * the chosen index lies outside the list.
 */
#include "shell/SetBackground.hpp"

#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "progress/PlayChoice.hpp"

#include <string>

namespace glimmerix {

void SetBackground::Start()
{
    auto* picture = Object().GetComponent<eng::SpriteRenderer>();
    // Past this check the list holds at least one picture, which the fallback to element 0 relies
    // on.
    if (!picture || Background.empty()) {
        return;
    }
    const int index = PlayChoice::BACKGROUND;
    const bool known = index >= 0 && index < static_cast<int>(Background.size());
    if (!known) {
        eng::Log::Warn("Background " + std::to_string(index) + " has no picture; the first one is shown");
    }
    picture->sprite = Background[known ? static_cast<size_t>(index) : 0];
}

} // namespace glimmerix
