#pragma once

#include "engine/Behaviour.hpp"

#include "engine/Messages.hpp"

namespace eng {
class WorldText;
}

namespace glimmerix {

// Marks on a level's button on the map, so a player reads the way ahead:
// "BOSS" over every boss level, locked or not, and a locked level's number
// small under its lock (the button itself shows it only once open).
class ButtonMarks : public eng::Behaviour {
public:
    static constexpr const char* BOSS_WORD = eng::Marked("BOSS");

    eng::WorldText* boss = nullptr;
    eng::WorldText* lockedNumber = nullptr;

    void Start() override;
};

} // namespace glimmerix
