#pragma once

#include "board/BoardGrid.hpp"
#include "tools/levelgen/LevelFacts.hpp"

#include <cstdint>
#include <string>

// One candidate level, the same for the same level, seed and difficulty.
struct MadeLevel {
    std::string text;
    LevelFacts facts;
    // The arrangements on the board, '+' between them: the layers' pattern
    // first, then the ice's and the locks' when they have one.
    std::string pattern;
};

// Makes level files: a board outline of the level's own from a family of
// designed motifs, layered cells, ice and locks laid out in the level's
// patterns as far as its ingredients allow, and on a boss level the boss's
// power and number. `permille` (0 to 1000) sets how much of everything goes
// in; the outline and the patterns belong to the level, so every candidate of
// a level shares them.
class LevelMaker {
public:
    static constexpr int MAX_PERMILLE = 1000;
    static constexpr int MIN_CELLS = 38;
    static constexpr int MAX_ICE = 20;
    static constexpr int MAX_LOCKS = 7;
    // Every scored jewel is a hit: a casual player lands about ten a move,
    // more on a larger board. A boss's power follows a trend that rises with
    // the level (steeply over the first 120 levels, gently after) and with
    // the board's cells, and the difficulty moves it at most
    // BOSS_POWER_SPREAD either way; ice, locks and layers do the rest. So
    // neighbouring bosses stay close, and a later boss of the same target
    // takes more of the clock.
    static constexpr int FIRST_BOSS_POWER = 200;
    static constexpr int EARLY_BOSS_POWER = 340;
    static constexpr int EARLY_BOSS_LEVEL = 120;
    static constexpr int LAST_BOSS_POWER = 415;
    static constexpr int REFERENCE_CELLS = 54;
    static constexpr double BOSS_POWER_SPREAD = 0.2;
    static constexpr int BOSS_TIME = 270;

    // The seeds SeedFor(level) + 0, 1, 2 lay the level's own outline out in
    // different ways; the next ones each bring another outline, for a level
    // whose own the search cannot bring to its target.
    static constexpr uint64_t OWN_OUTLINE_LAYOUTS = 3;
    static constexpr uint64_t OTHER_OUTLINES = 3;

    static MadeLevel Make(int level, uint64_t seed, int permille);
    // The seed a level's search starts from.
    static uint64_t SeedFor(int level);
    // The trend's power for a board of REFERENCE_CELLS cells.
    static double TrendBossPower(int level);
    static int BossPower(int level, int cells, int permille);
    static std::string Text(const glimmerix::BoardGrid<int32_t>& codes, const LevelFacts& facts);
};
