#pragma once

#include "bot/PlayerKind.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace glimmerix {
class BotRunner;
}

// How one player did on a level over its validation seeds.
struct PlayerRecord {
    int runs = 0;
    int won = 0;
    // Runs that broke an invariant, hung or could not load the level.
    int faults = 0;
    double stars = 0;
    int threeStars = 0;
    double secondsLeft = 0;

    double PassRate() const { return runs > 0 ? static_cast<double>(won) / runs : 0; }
    double MeanStars() const { return runs > 0 ? stars / runs : 0; }
    double ThreeStarRate() const { return runs > 0 ? static_cast<double>(threeStars) / runs : 0; }
    // Over the won runs.
    double MeanSecondsLeft() const { return won > 0 ? secondsLeft / won : 0; }
};

struct Validation {
    PlayerRecord expert;
    PlayerRecord casual;
};

// Plays a level with both players over fixed seeds (1, 2, …) on the headless
// game, through the same bot runs as `glimmerix --bot`. A level text is played
// from a folder of its own, so the shipped files are never touched.
class LevelValidator {
public:
    static constexpr int EXPERT_SEEDS = 40;
    static constexpr int CASUAL_SEEDS = 48;

    // `folder` is where the levels are read from; Play writes there first.
    explicit LevelValidator(std::filesystem::path folder);
    ~LevelValidator();
    LevelValidator(const LevelValidator&) = delete;
    LevelValidator& operator=(const LevelValidator&) = delete;

    // Writes the text as the level's file, then plays it.
    Validation Play(int level, const std::string& text);
    // Plays the level file already in the folder.
    Validation PlayFile(int level);
    PlayerRecord PlayAs(int level, glimmerix::PlayerKind player, int seeds);

private:
    std::filesystem::path folder;
    std::unique_ptr<glimmerix::BotRunner> session;
};
