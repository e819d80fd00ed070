#pragma once

#include "engine/Behaviour.hpp"

namespace eng {
class Text;
}

namespace glimmerix {

// Titles the lose panel with why the game ended, as the panel comes up: a
// classic game can end on a board without moves with time still on the clock.
class LoseReason : public eng::Behaviour {
public:
    static constexpr const char* OUT_OF_TIME = "Out of time";
    static constexpr const char* NO_MORE_MOVES = "No more moves";

    eng::Text* title = nullptr;

    void OnEnable() override;
};

} // namespace glimmerix
