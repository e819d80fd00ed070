/*
 * These tests sample the casual player thousands of times and compare its think times and choices
 * with what its parameters promise. No board is needed, since a choice takes only arrays of scores
 * and power flags. Seeds are fixed, so a statistical check gives the same result on each run.
 */
#include "bot/CasualPlayer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace glimmerix;

namespace {

constexpr int DRAWS = 4000;
constexpr uint64_t SEED = 7;

double MedianThink(CasualPlayer& player, double busy)
{
    std::vector<double> seconds;
    for (int i = 0; i < DRAWS; ++i) {
        seconds.push_back(player.ThinkSeconds(busy));
    }
    // Only the middle element has to be in its sorted place, so a partial sort is enough. For an
    // even count this takes the upper of the two middle values.
    std::nth_element(seconds.begin(), seconds.begin() + DRAWS / 2, seconds.end());
    return seconds[DRAWS / 2];
}

TEST(CasualPlayer, ThinksForItsMedianLongerOnBusyBoardsWithinItsLimits)
{
    CasualParams params;
    CasualPlayer player(SEED, params);
    EXPECT_NEAR(MedianThink(player, 0), params.medianThinkSeconds, 0.1 * params.medianThinkSeconds);
    EXPECT_NEAR(MedianThink(player, 1), params.medianThinkSeconds * (1 + params.busyThinkShare),
        0.1 * params.medianThinkSeconds * (1 + params.busyThinkShare));
    // The median says nothing about the tails, so single draws on the busiest board are checked
    // against both limits.
    for (int i = 0; i < DRAWS; ++i) {
        const double seconds = player.ThinkSeconds(1);
        EXPECT_GE(seconds, params.minThinkSeconds);
        EXPECT_LE(seconds, params.maxThinkSeconds);
    }
}

TEST(CasualPlayer, TheSameSeedMakesTheSameDecisions)
{
    CasualPlayer first(SEED);
    CasualPlayer second(SEED);
    const std::array<int, 3> scores{30, 130, 60};
    const std::array<bool, 3> power{false, true, false};
    // Both players get the same calls in the same order, and the results are compared exactly,
    // with no tolerance for the doubles.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(first.ThinkSeconds(0.5), second.ThinkSeconds(0.5));
        EXPECT_EQ(first.Choose(scores.data(), power.data(), 3), second.Choose(scores.data(), power.data(), 3));
    }
}

// Shares of picks of each swap over many looks.
std::array<double, 3> Picks(const CasualParams& params, const std::array<int, 3>& scores, const std::array<bool, 3>& power)
{
    // A new player for each call keeps one set of shares independent of earlier ones. The pick is
    // used as an index, so the list must not be empty: Choose would return -1.
    CasualPlayer player(SEED, params);
    std::array<double, 3> shares{};
    for (int i = 0; i < DRAWS; ++i) {
        const int pick = player.Choose(scores.data(), power.data(), 3);
        shares[static_cast<size_t>(pick)] += 1.0 / DRAWS;
    }
    return shares;
}

TEST(CasualPlayer, ChoosesByTheScorersValuesWithItsTemperature)
{
    CasualParams params;
    // Noticing is made certain, which leaves the temperature as the only influence on the shares.
    params.powerNoticeChance = 1;
    const std::array<int, 3> scores{30, 130, 30};
    const std::array<bool, 3> none{false, false, false};
    const std::array<double, 3> shares = Picks(params, scores, none);
    // Softmax: the better swap is e^(100 / T) times as likely as each other.
    const double ratio = std::exp(100 / params.temperature);
    // The weights are ratio, 1 and 1. At a temperature of 100, for instance, ratio is e, about
    // 2.72, and the share 2.72 / 4.72, about 0.58.
    EXPECT_NEAR(shares[1], ratio / (ratio + 2), 0.03);
    EXPECT_NEAR(shares[0], 1 / (ratio + 2), 0.03);
    params.temperature = 1;
    EXPECT_NEAR(Picks(params, scores, none)[1], 1, 1e-9);
}

TEST(CasualPlayer, OverlooksPowerJewelsAsOftenAsItsParameterSays)
{
    CasualParams params;
    // At temperature 1 a lead of 470 points leaves the other swaps practically no chance, so the
    // share measures noticing alone.
    params.temperature = 1;
    params.powerNoticeChance = 0.3;
    // The power swap is far the best: it is taken exactly when it is seen.
    const std::array<int, 3> scores{30, 500, 30};
    const std::array<bool, 3> power{false, true, false};
    EXPECT_NEAR(Picks(params, scores, power)[1], params.powerNoticeChance, 0.03);
    // With only power swaps on the board, a second look finds one.
    const std::array<bool, 3> allPower{true, true, true};
    params.powerNoticeChance = 0;
    EXPECT_NEAR(Picks(params, scores, allPower)[1], 1, 1e-9);
}

TEST(CasualPlayer, NoSwapNoChoice)
{
    CasualPlayer player(SEED);
    // Null arrays are allowed when the count is 0, and -1 tells the caller that there is nothing
    // to play.
    EXPECT_EQ(player.Choose(nullptr, nullptr, 0), -1);
}

} // namespace
