#pragma once

#include "board/BoardGrid.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

// What a level holds, as the level table lists it.
struct LevelFacts {
    int cells = 0;
    int holes = 0;
    int layeredCells = 0;
    // Layers to clear, summed over the layered cells.
    int layers = 0;
    int locks = 0;
    int ice = 0;
    // 0 on a level without a boss.
    int bossPower = 0;
    int bossNumber = 0;

    static LevelFacts Count(const glimmerix::BoardGrid<int32_t>& codes);
    // The facts of a level file read by the game's own reader; none when the
    // game could not play it.
    static std::optional<LevelFacts> Read(int level, std::string_view text);
};
