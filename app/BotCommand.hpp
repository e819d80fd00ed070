#pragma once

#include "app/CommandLine.hpp"

#include <cstdint>

namespace glimmerix {

// `--bot` and `--monkey`: headless sessions that print their results on
// standard output (the game's own log goes to the log file only, so the
// output stays one line per run). Returns the exit code: 0 once the runs
// are done, whatever their results.
class BotCommand {
public:
    static constexpr int DEFAULT_LEVEL = 1;
    static constexpr int DEFAULT_MONKEY_FRAMES = 100000;

    // `seed` is the first run's (or the monkey's) seed.
    static int Run(const Options& options, uint64_t seed);

private:
    static int RunBot(const Options& options, uint64_t seed);
    static int RunMonkey(const Options& options, uint64_t seed);
};

} // namespace glimmerix
