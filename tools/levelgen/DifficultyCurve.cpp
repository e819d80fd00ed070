/*
 * Turns a level number into the casual pass rate it aims at and into the share of each ingredient
 * it may use. Target lays a saw-tooth over a falling trend and lifts the levels that Teaches picks
 * out, while Share is a separate ramp from each ingredient's first level. It is pure arithmetic on
 * constants, so a level gets the same answer on every call.
 */
#include "tools/levelgen/DifficultyCurve.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr double FIRST = 0.95;
constexpr double LAST = 0.35;
// Below 1 the curve falls faster early on, where players learn fastest.
constexpr double SHAPE = 0.85;
constexpr double BOSS_FIRST = 0.92;
constexpr double BOSS_LAST = 0.40;
// The saw-tooth: a harder level every fifth, a harder step every tenth, and
// a breather after each.
constexpr int TOOTH = 5;
constexpr int STEP = 10;
constexpr double TOOTH_DROP = 0.07;
constexpr double STEP_DROP = 0.12;
constexpr double BREATHER = 0.04;
constexpr int LEARNING_LEVELS = 3;
constexpr double LEARNING_LIFT = 0.06;
constexpr double LOWEST = 0.28;
constexpr double HIGHEST = 0.97;
constexpr double TASTE = 0.15;

double Along(int level)
{
    // Level 1 gives 0 and the last level 1; a level below 1 would put a negative base under a
    // fractional power.
    return std::pow(static_cast<double>(level - 1) / (DifficultyCurve::LEVELS - 1), SHAPE);
}

} // namespace

bool DifficultyCurve::Teaches(int level)
{
    const auto learning = [level](int intro) { return level >= intro && level < intro + LEARNING_LEVELS; };
    return std::any_of(INTRODUCED.begin(), INTRODUCED.end(), learning)
           || std::any_of(glimmerix::Introductions::ALL.begin(), glimmerix::Introductions::ALL.end(),
               [&](const glimmerix::Introduction& intro) { return learning(intro.level); });
}

double DifficultyCurve::Target(int level)
{
    const double t = Along(level);
    double target = 0;
    if (IsBoss(level)) {
        // Level 720 is a boss on a tenth level: 0.40 - 0.07 = 0.33 before any lift for teaching.
        target = BOSS_FIRST + (BOSS_LAST - BOSS_FIRST) * t - (level % STEP == 0 ? TOOTH_DROP : 0);
    } else {
        target = FIRST + (LAST - FIRST) * t;
        if (level % STEP == 0) {
            target -= STEP_DROP;
        } else if (level % TOOTH == 0) {
            target -= TOOTH_DROP;
        } else if (level % TOOTH == 1) {
            target += BREATHER;
        }
    }
    if (Teaches(level)) {
        // Taking the larger value cancels a dip but keeps a breather.
        target = std::max(target, FIRST + (LAST - FIRST) * t) + LEARNING_LIFT;
    }
    return std::clamp(target, LOWEST, HIGHEST);
}

double DifficultyCurve::Share(int level, Ingredient ingredient)
{
    const int intro = INTRODUCED[static_cast<size_t>(ingredient)];
    if (level < intro) {
        return 0;
    }
    // For ice, first on level 11, that level's 1 / 120 is raised to 0.15, level 70 gets 60 / 120 =
    // 0.5 and level 130 the full 1.
    return std::clamp(static_cast<double>(level - intro + 1) / RAMP_LEVELS, TASTE, 1.0);
}
