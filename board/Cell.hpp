#pragma once

#include "engine/Math.hpp"

#include <cstdint>

namespace glimmerix {

// One cell of the board as decoded from its level code.
struct Cell {
    // Effects with a rule of their own; the others are drawn and removed silently.
    static constexpr int32_t LOCK = 4;
    static constexpr int32_t ICE = 5;
    // A cell of this type has nothing left to clear.
    static constexpr int32_t PLAIN = 1;

    int32_t CellType = 0;
    eng::Vec2 CellPosition;
    int32_t CellEffect = 0;
};

} // namespace glimmerix
