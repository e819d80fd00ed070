#pragma once

#include "engine/Behaviour.hpp"

#include "engine/Messages.hpp"

namespace eng {
class Text;
}

namespace glimmerix {

// The line of the map's popup that says what the level asks: a boss level's
// own objective, or the bright cells and the star of the others.
class PopupGoal : public eng::Behaviour {
public:
    static constexpr const char* CELLS_GOAL = eng::Marked("Clear the bright cells, then bring the star down");
    static constexpr const char* BOSS_GOAL = eng::Marked("Boss level: every jewel you clear hits the boss");

    eng::Text* line = nullptr;

    void OnEnable() override;
};

} // namespace glimmerix
