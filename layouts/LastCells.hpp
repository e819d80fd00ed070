#pragma once

#include "board/BoardGrid.hpp"
#include "engine/Behaviour.hpp"

#include <array>
#include <cstdint>

namespace eng {
class SceneObject;
}

namespace glimmerix {

// Once only a few layered cells are left to clear, each gets a bobbing arrow
// in front of everything on the board, so a last cell hidden under a power
// jewel's glow can still be found ("1 cell to clear" and nowhere to be seen).
class LastCells : public eng::Behaviour {
public:
    static constexpr int32_t MARKED_AT_MOST = 3;
    static constexpr float ARROW_RISE = 0.62f;
    static constexpr float BOB_HEIGHT = 0.12f;
    static constexpr float BOB_SECONDS = 0.8f;

    void Update() override;
    // The arrows shown now.
    int Marked() const;

private:
    void Build();
    void Mark();

    std::array<eng::SceneObject*, MARKED_AT_MOST> arrows{};
    int32_t markedFor = -1;
};

} // namespace glimmerix
