#include "bot/BotRunner.hpp"
#include "bot/CasualPopulation.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"

#include <benchmark/benchmark.h>

using namespace glimmerix;

namespace {

constexpr int WARM_UP_SEED = 1000;

// Simulation speed: the bot plays map levels through real input on the
// headless backend, run after run on one engine, as `glimmerix --bot --runs K`
// does. Arguments: the level, a cap on each run's game time (0: none) and
// whether the invariant checker runs. The counter is game seconds per wall
// second (target: 2000 or more in the release build, on one core).
void BM_BotPlaysLevel(benchmark::State& state)
{
    eng::Log::SetStderr(false);
    eng::Resources::SetOverrideDir(GLIMMERIX_RESOURCES_DIR);
    RunOptions options;
    options.level = static_cast<int>(state.range(0));
    options.maxGameSeconds = static_cast<double>(state.range(1));
    options.checkInvariants = state.range(2) != 0;
    BotRunner session;
    // The first run makes what stays across screens (navigation, audio players).
    options.seed = WARM_UP_SEED;
    session.Play(options);
    double gameSeconds = 0;
    double frames = 0;
    double moves = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        options.seed = seed++;
        const RunResult run = session.Play(options);
        gameSeconds += run.gameSeconds;
        frames += static_cast<double>(run.frames);
        moves += run.moves;
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["frames_per_run"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["moves_per_run"] = benchmark::Counter(moves, benchmark::Counter::kAvgIterations);
    state.counters["us_per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    eng::Resources::SetOverrideDir({});
}

// Level 2 is won well before its clock runs out; boss level 6 cannot be won
// yet, so it shows the bot playing a level's whole 270 seconds.
BENCHMARK(BM_BotPlaysLevel)
    ->ArgNames({"level", "cap_s", "checked"})
    ->Args({2, 0, 0})
    ->Args({6, 270, 0})
    ->Args({2, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Validation throughput: whole runs of a mid-map level, as the level
// generator and `scripts/levels --check` play them (no invariant checker),
// for the expert (0), the median (1), fast (2) and slow (3) casual players
// and members of the population (4). The counter is bot runs per second on
// one core.
CasualParams CasualFor(int64_t player, uint64_t seed)
{
    switch (player) {
    case 2: return CasualPopulation::Fast();
    case 3: return CasualPopulation::Slow();
    case 4: return CasualPopulation::Member(seed);
    default: return CasualPopulation::Median();
    }
}

void BM_ValidationRuns(benchmark::State& state)
{
    eng::Log::SetStderr(false);
    eng::Resources::SetOverrideDir(GLIMMERIX_RESOURCES_DIR);
    RunOptions options;
    options.level = static_cast<int>(state.range(0));
    options.player = state.range(1) != 0 ? PlayerKind::Casual : PlayerKind::Expert;
    options.casual = CasualFor(state.range(1), WARM_UP_SEED);
    options.checkInvariants = false;
    BotRunner session;
    options.seed = WARM_UP_SEED;
    session.Play(options);
    uint64_t seed = 1;
    int won = 0;
    for (auto _ : state) {
        options.seed = seed++;
        options.casual = CasualFor(state.range(1), options.seed);
        won += session.Play(options).outcome == RunOutcome::Won ? 1 : 0;
    }
    state.counters["runs_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["won"] = benchmark::Counter(won, benchmark::Counter::kAvgIterations);
    eng::Resources::SetOverrideDir({});
}

BENCHMARK(BM_ValidationRuns)
    ->ArgNames({"level", "player"})
    ->Args({361, 0})
    ->Args({361, 1})
    ->Args({361, 2})
    ->Args({361, 3})
    ->Args({361, 4})
    ->Iterations(48)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
