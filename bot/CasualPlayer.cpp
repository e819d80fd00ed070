/*
 * Draws the think time and the choice of swap from one generator, so the order and number of calls
 * are part of what a replay must repeat.
 */
#include "bot/CasualPlayer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace glimmerix {

CasualPlayer::CasualPlayer(uint64_t seed, const CasualParams& chosen) : params(chosen), random(seed) {}

double CasualPlayer::ThinkSeconds(double busy)
{
    // A draw of 1 gives 3.2 * e^0.5, about 5.3 s; a half busy board stretches that by 1.35 to
    // about 7.1 s.
    const double look = params.medianThinkSeconds * std::exp(params.thinkSpread * random.Gaussian());
    const double seconds = look * (1 + params.busyThinkShare * std::clamp(busy, 0.0, 1.0));
    return std::clamp(seconds, params.minThinkSeconds, params.maxThinkSeconds);
}

int CasualPlayer::Choose(const int* scores, const bool* power, int count)
{
    count = std::min(count, MAX_SWAPS);
    std::array<bool, MAX_SWAPS> seen{};
    int seenCount = 0;
    for (int i = 0; i < count; ++i) {
        seen[static_cast<size_t>(i)] = !power[i] || random.Chance(params.powerNoticeChance);
        seenCount += seen[static_cast<size_t>(i)] ? 1 : 0;
    }
    // Overlooking every swap there is would leave the player staring at the
    // board; a second look finds them.
    if (seenCount == 0) {
        seen.fill(true);
    }
    int best = std::numeric_limits<int>::min();
    for (int i = 0; i < count; ++i) {
        best = seen[static_cast<size_t>(i)] ? std::max(best, scores[i]) : best;
    }
    std::array<double, MAX_SWAPS> weight{};
    double total = 0;
    for (int i = 0; i < count; ++i) {
        if (seen[static_cast<size_t>(i)]) {
            // Taking off the best score keeps the exponent at or below 0, so the best weighs 1 and
            // large scores cannot overflow; 100 points less weighs about 0.37.
            weight[static_cast<size_t>(i)] = std::exp((scores[i] - best) / params.temperature);
            total += weight[static_cast<size_t>(i)];
        }
    }
    double pick = random.Uniform() * total;
    int last = -1;
    for (int i = 0; i < count; ++i) {
        if (weight[static_cast<size_t>(i)] > 0) {
            last = i;
            pick -= weight[static_cast<size_t>(i)];
            if (pick < 0) {
                return i;
            }
        }
    }
    // Reached when rounding leaves pick at or above 0, which takes the last weighed swap, or when
    // count is 0, which gives -1.
    return last;
}

} // namespace glimmerix
