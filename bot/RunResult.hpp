#pragma once

#include <cstdint>
#include <string>

namespace glimmerix {

// How one bot run ended.
enum class RunOutcome {
    Won,
    Lost,
    // Still going when the run's time limit came (a hang, or a classic run
    // stopped at its level limit).
    Unfinished,
    // An invariant broke; the run stopped there.
    Violation,
    // The level file could not be played.
    Broken,
    // The game froze or left a decided level without its end panel; the run
    // stopped there.
    Stall,
};

// What one run of the bot reports.
struct RunResult {
    // The map name: the level number, or "classic".
    std::string level;
    uint64_t seed = 0;
    RunOutcome outcome = RunOutcome::Unfinished;
    // The final score as the end panel shows it (points plus the time bonus on a win).
    int64_t score = 0;
    int stars = 0;
    int secondsLeft = 0;
    int moves = 0;
    // Boosters the bot armed and spent.
    int boostersUsed = 0;
    // Classic levels passed.
    int classicLevelsPassed = 0;
    // The boss's health when the run ended; NO_BOSS on a level without one.
    static constexpr int NO_BOSS = -1;
    int bossHealthLeft = NO_BOSS;
    uint64_t frames = 0;
    double gameSeconds = 0;
    double wallMs = 0;
    // The first broken invariant, when one broke.
    std::string violation;
    // What stalled and from which frame, when the run stalled.
    std::string stall;
};

} // namespace glimmerix
