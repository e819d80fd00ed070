#pragma once

#include "bot/CasualPlayer.hpp"
#include "bot/InvariantChecker.hpp"
#include "bot/PlayerKind.hpp"
#include "bot/RunResult.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {
class HeadlessRunner;
}

namespace glimmerix {

// What one run plays.
struct RunOptions {
    // A level of the map, unless `classic` is set.
    int level = 1;
    bool classic = false;
    uint64_t seed = 1;
    PlayerKind player = PlayerKind::Expert;
    // Who the casual player is.
    CasualParams casual;
    bool checkInvariants = InvariantChecker::ON_BY_DEFAULT;
    // A run still going after this much game time has hung; 0 takes the
    // mode's own limit.
    double maxGameSeconds = 0;
    // A classic run stops after passing this many classic levels; 0 plays
    // on until the run is lost.
    int classicLevels = 0;
    // The bot spends the boosters it has when they help; off, runs stay
    // comparable with the figures taken before boosters existed.
    bool useBoosters = false;
    // Play on the current settings store, saving wins into it, instead of a
    // fresh in-memory one.
    bool useCurrentStore = false;
};

// Plays whole games with the bot on the headless backend, from the seed to
// the end panel. Runs follow each other on one engine, as a player's games
// follow each other in one session: the objects kept across screens (the
// navigation, the music and sound players) are made once. Unless it asks for
// the current one, each run gets a fresh in-memory settings store, so the
// player's own progress is never touched and a run's result depends on its
// seed alone.
class BotRunner {
public:
    // A map level ends within its 270 s clock and the end panels.
    static constexpr double MAP_MAX_GAME_SECONDS = 600;
    // A classic run goes on level after level; it still stops some time.
    static constexpr double CLASSIC_MAX_GAME_SECONDS = 7200;

    BotRunner();
    ~BotRunner();
    BotRunner(const BotRunner&) = delete;
    BotRunner& operator=(const BotRunner&) = delete;

    RunResult Play(const RunOptions& options);
    // `runs` runs with the seeds options.seed, options.seed + 1, …; `each`
    // hears of every run as it ends.
    static std::vector<RunResult> PlayMany(const RunOptions& options, int runs,
        const std::function<void(const RunResult&)>& each);

private:
    void OpenLevel(const RunOptions& options);
    // Whether the run is over; fills the result when it is.
    static bool Ended(const RunOptions& options, RunResult& result);
    static void ReadEndPanel(RunResult& result);

    std::unique_ptr<eng::HeadlessRunner> runner;
};

} // namespace glimmerix
