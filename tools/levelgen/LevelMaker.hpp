#pragma once

#include "board/BoardGrid.hpp"
#include "tools/levelgen/LevelFacts.hpp"

#include <cstdint>
#include <string>

namespace eng {
class SeededRandom;
}

// One candidate level, the same for the same level, seed and difficulty.
struct MadeLevel {
    std::string text;
    LevelFacts facts;
};

// Makes level files: a board shape from a family of silhouettes, layered
// cells, ice and locks as far as the level's ingredients allow, and on a boss
// level the boss's power and number. `permille` (0 to 1000) sets how much of
// everything goes in.
class LevelMaker {
public:
    static constexpr int MAX_PERMILLE = 1000;
    static constexpr int MIN_CELLS = 36;
    static constexpr int MAX_ICE = 20;
    static constexpr int MAX_LOCKS = 7;
    // Every scored jewel is a hit: a casual player lands about ten a move.
    static constexpr int MIN_BOSS_POWER = 100;
    static constexpr int MAX_BOSS_POWER = 1000;
    static constexpr int BOSS_TIME = 270;

    static MadeLevel Make(int level, uint64_t seed, int permille);
    // The seed a level's search starts from.
    static uint64_t SeedFor(int level);
    static std::string Text(const glimmerix::BoardGrid<int32_t>& codes, const LevelFacts& facts);
};
