/*
 * Builds parameter sets for casual players. The named members differ only in median think time,
 * while a seeded member also gets its own temperature and chance of noticing power jewels. The
 * same seed gives the same member.
 */
#include "bot/CasualPopulation.hpp"

#include "engine/SeededRandom.hpp"

#include <cmath>

namespace glimmerix {

namespace {

// Keeps a member's draw apart from the numbers its own player draws from the
// same seed.
constexpr uint64_t MEMBER_MIX = 0xD6E8FEB86659FD93ull;

} // namespace

CasualParams CasualPopulation::Thinking(double medianSeconds)
{
    CasualParams params;
    params.medianThinkSeconds = medianSeconds;
    return params;
}

CasualParams CasualPopulation::Median()
{
    return Thinking(MEDIAN_THINK_SECONDS);
}

CasualParams CasualPopulation::Fast()
{
    return Thinking(FAST_THINK_SECONDS);
}

CasualParams CasualPopulation::Slow()
{
    return Thinking(SLOW_THINK_SECONDS);
}

CasualParams CasualPopulation::Member(uint64_t seed)
{
    eng::SeededRandom random(seed * MEMBER_MIX);
    CasualParams params = Median();
    // The order of the three draws is part of what a seed means: swapping them changes its member.
    // A Gaussian of 0 keeps 3.5 s, and 1 gives 3.5 * e^0.29, about 4.7 s.
    params.medianThinkSeconds = MEDIAN_THINK_SECONDS * std::exp(THINK_SPREAD * random.Gaussian());
    params.temperature = MEDIAN_TEMPERATURE * std::exp(TEMPERATURE_SPREAD * random.Gaussian());
    params.powerNoticeChance = LEAST_POWER_NOTICE + (MOST_POWER_NOTICE - LEAST_POWER_NOTICE) * random.Uniform();
    return params;
}

} // namespace glimmerix
