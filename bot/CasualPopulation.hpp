#pragma once

#include "bot/CasualPlayer.hpp"

#include <cstdint>

namespace glimmerix {

// The spread of people who play casually: each member has a median think
// time of its own, log-normal across members, and its own choice noise, all
// drawn from a seed (where the numbers come from: README, "The players").
class CasualPopulation {
public:
    // The median member's median think time, and the spread of its logarithm
    // across members: nine players in ten lie between about 2.2 s and 5.7 s.
    static constexpr double MEDIAN_THINK_SECONDS = 3.5;
    static constexpr double THINK_SPREAD = 0.29;
    // The softmax temperature varies the same way: some players weigh their
    // options closely, some take the first good-looking swap.
    static constexpr double MEDIAN_TEMPERATURE = 100;
    static constexpr double TEMPERATURE_SPREAD = 0.35;
    static constexpr double LEAST_POWER_NOTICE = 0.3;
    static constexpr double MOST_POWER_NOTICE = 0.7;
    // The three named members.
    static constexpr double FAST_THINK_SECONDS = 2.2;
    static constexpr double SLOW_THINK_SECONDS = 5.5;

    // The member a seed draws.
    static CasualParams Member(uint64_t seed);
    static CasualParams Median();
    static CasualParams Fast();
    static CasualParams Slow();

private:
    static CasualParams Thinking(double medianSeconds);
};

} // namespace glimmerix
