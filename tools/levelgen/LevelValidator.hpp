#pragma once

#include "bot/CasualPlayer.hpp"
#include "bot/PlayerKind.hpp"

#include <filesystem>
#include <functional>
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
    // The population's median member, whom the curve is set on.
    PlayerRecord casual;
    PlayerRecord fast;
    PlayerRecord slow;
    // One member of the population a seed.
    PlayerRecord population;
    // The median member and the expert again on seeds the making never used.
    PlayerRecord freshCasual;
    PlayerRecord freshExpert;
};

// Plays a level over fixed seeds (1, 2, …) on the headless game, through the
// same bot runs as `glimmerix --bot`: the expert, the casual population and
// its three named members. A level text is played from a folder of its own,
// so the shipped files are never touched.
class LevelValidator {
public:
    static constexpr int EXPERT_SEEDS = 40;
    // A candidate is judged on the median player's first seeds; the one kept
    // plays on until its pass rate is known to PRECISION at 95 % confidence.
    static constexpr int SEARCH_SEEDS = 48;
    static constexpr int MOST_CASUAL_SEEDS = 400;
    static constexpr int MORE_SEEDS = 16;
    static constexpr double PRECISION = 0.05;
    static constexpr int NAMED_SEEDS = 32;
    static constexpr int POPULATION_SEEDS = 64;
    // The check's block of seeds, well clear of those the making plays.
    static constexpr int FRESH_FIRST_SEED = 100001;
    static constexpr int FRESH_SEEDS = 100;

    // `folder` is where the levels are read from; Play writes there first.
    explicit LevelValidator(std::filesystem::path folder);
    ~LevelValidator();
    LevelValidator(const LevelValidator&) = delete;
    LevelValidator& operator=(const LevelValidator&) = delete;

    // Makes `text` the level's file in the folder.
    void Write(int level, const std::string& text);
    // Writes the text as the level's file, then plays it with the expert and
    // the median player's first seeds.
    Validation Play(int level, const std::string& text);
    // The same for the level file already in the folder.
    Validation PlayFile(int level);
    // The fast and slow players, once.
    void PlayNamed(int level, Validation& played);
    // Plays the median player on until its pass rate is known, and the
    // population and the named players; stops after the median player when
    // `hopeless` says its seeds so far already rule the level out.
    void Complete(int level, Validation& played, const std::function<bool(const PlayerRecord&)>& hopeless = {});
    // The check's fresh seeds.
    void PlayFresh(int level, Validation& played);
    // Seeds `first` to `first + seeds - 1` added to `record`.
    void PlayAs(int level, glimmerix::PlayerKind player, const glimmerix::CasualParams& casual, int first, int seeds,
        PlayerRecord& record);
    // Seeds the median player needs for `record`'s pass rate to be known.
    static int SeedsNeeded(const PlayerRecord& record);

private:
    void PlayPopulation(int level, PlayerRecord& record);

    std::filesystem::path folder;
    std::unique_ptr<glimmerix::BotRunner> session;
};
