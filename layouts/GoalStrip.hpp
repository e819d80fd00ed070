#pragma once

#include "engine/Behaviour.hpp"

#include "engine/Messages.hpp"

#include <cstdint>
#include <string>

namespace eng {
class SceneObject;
class Text;
}

namespace glimmerix {

// What is left to do on a map level, under the character's medallion: the
// layered cells still to clear, then the star to bring down. Boss levels show
// the boss's health there instead, and a classic game has its target score.
class GoalStrip : public eng::Behaviour {
public:
    static constexpr const char* STAR_GOAL = eng::Marked("Bring the star down!");

    eng::SceneObject* plate = nullptr;
    eng::Text* text = nullptr;

    void Update() override;
    // The words for this many layered cells left.
    static std::string CellsLeft(int32_t cells);

private:
    int32_t shownCells = -1;
};

} // namespace glimmerix
