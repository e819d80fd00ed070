#pragma once

#include "engine/Math.hpp"

#include <cstdint>

namespace glimmerix {

// The record every jewel object carries.
struct Jewel {
    // Kinds with a fixed meaning; colours are 0 to 6.
    static constexpr int32_t MULTICOLOR = 8;
    static constexpr int32_t STAR = 99;

    int32_t JewelType = 0;
    eng::Vec2 JewelPosition;
    int32_t JewelPower = 0;
};

} // namespace glimmerix
