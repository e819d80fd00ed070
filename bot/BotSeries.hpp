#pragma once

#include "bot/BotSession.hpp"
#include "bot/RunOptions.hpp"
#include "bot/RunResult.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace eng {
class Engine;
class Hand;
} // namespace eng

namespace glimmerix {

// Runs of the bot one after another on one engine, with the seeds
// options.seed, options.seed + 1, …, played a frame at a time like a single
// BotSession.
class BotSeries {
public:
    // `each` hears of every run as it ends; the engine and hand outlive the series.
    BotSeries(eng::Engine& engine, eng::Hand& hand, const RunOptions& options, int runs,
              std::function<void(const RunResult&)> each);

    // Call before every frame; false once the last run is over.
    bool BeforeFrame();
    const std::vector<RunResult>& Results() const { return results; }

private:
    eng::Engine& engine;
    eng::Hand& hand;
    RunOptions next;
    int runs;
    std::function<void(const RunResult&)> each;
    std::optional<BotSession> session;
    std::vector<RunResult> results;
};

} // namespace glimmerix
