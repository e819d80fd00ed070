#pragma once

#include "bot/RunOptions.hpp"
#include "bot/RunResult.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class HeadlessRunner;
}

namespace glimmerix {

// Plays whole games with the bot on the headless backend, from the seed to
// the end panel. Runs follow each other on one engine, as a player's games
// follow each other in one session: the objects kept across screens (the
// navigation, the music and sound players) are made once. Unless it asks for
// the current one, each run gets a fresh in-memory settings store, so the
// player's own progress is never touched and a run's result depends on its
// seed alone.
class BotRunner {
public:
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
    std::unique_ptr<eng::HeadlessRunner> runner;
};

} // namespace glimmerix
