#pragma once

#include "rules/Introductions.hpp"

#include <array>

// The difficulty curve of the map: the casual player's pass rate each level
// aims at, and the ingredients each level may use.
class DifficultyCurve {
public:
    static constexpr int LEVELS = 720;
    // Levels up to this one are made by hand.
    static constexpr int HANDMADE = 6;
    static constexpr int BOSS_EVERY = 3;

    // Ingredients in the order the generated levels use them, each with easy
    // levels to learn it. The hand-made levels show two-layer cells, ice and
    // locks first; the later ingredients arrive on their cards' levels.
    enum Ingredient {
        TWO_LAYERS,
        ICE,
        LOCKS,
        THREE_LAYERS,
        ICE_ON_LAYERS,
        LOCKS_ON_LAYERS,
        LOPSIDED,
        INGREDIENTS,
    };
    static constexpr std::array<int, INGREDIENTS> INTRODUCED{7, 11, 17,
        glimmerix::Introductions::LevelOf("three_layers"), glimmerix::Introductions::LevelOf("ice_on_layers"),
        glimmerix::Introductions::LevelOf("locks_on_layers"), 52};
    // Levels over which an ingredient grows from a taste to its full amount.
    static constexpr int RAMP_LEVELS = 120;

    // Half the width of the band a generated level must hit on the making's
    // seeds, and of the wider band the median player's pass rate must stay in
    // on the check's fresh seeds: the making's band plus three standard errors
    // of the difference of the two measurements (5.6 points at a 50 % pass
    // rate), so among 720 unchanged levels hardly one fails by chance.
    static constexpr double MAKE_BAND = 0.08;
    static constexpr double CHECK_BAND = 0.25;
    // The expert must win this share of a level's seeds, and a generated
    // level one loss in 40 better, so a small change of the game keeps it.
    static constexpr double EXPERT_PASS = 0.95;
    static constexpr double EXPERT_MAKE_PASS = 0.975;

    // The slow member of the population must win at least this share of a
    // level's seeds: a level nobody slow can pass loses those players.
    static constexpr double SLOW_LEAST_PASS = 0.05;

    static bool IsBoss(int level) { return level % BOSS_EVERY == 0; }
    // The casual pass rate level `level` aims at.
    static double Target(int level);
    // 0 before the ingredient's level, then from a taste up to 1.
    static double Share(int level, Ingredient ingredient);
    // Whether `level` is one of the easy levels that teach a new ingredient
    // or arrangement.
    static bool Teaches(int level);
};
