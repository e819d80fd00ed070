#pragma once

#include "engine/Behaviour.hpp"

#include "engine/Messages.hpp"

#include <string>

namespace eng {
class Text;
}

namespace glimmerix {

// Titles the lose panel with why the game ended, as the panel comes up: a
// classic game can end on a board without moves with time still on the clock.
// Under the title, what a map level still asked: the cells to clear, the
// star's way down, or the boss's health.
class LoseReason : public eng::Behaviour {
public:
    static constexpr const char* OUT_OF_TIME = eng::Marked("Out of time");
    static constexpr const char* NO_MORE_MOVES = eng::Marked("No more moves");

    eng::Text* title = nullptr;
    eng::Text* detail = nullptr;

    void OnEnable() override;
    // What was left of the level's objective; empty in classic mode.
    static std::string WhatWasLeft();

private:
    // Cells under the star in its column; -1 without a star on the board.
    static int CellsUnderStar();
};

} // namespace glimmerix
