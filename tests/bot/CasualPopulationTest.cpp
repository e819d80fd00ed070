/*
 * Draws 4000 simulated players from fixed seeds and compares the spread of their parameters with
 * the stated one. As a seed gives the same member each time, the results do not vary between runs.
 */
#include "bot/CasualPopulation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace glimmerix;

namespace {

constexpr int MEMBERS = 4000;

// Sorts its own copy and rounds the position down: for 4000 values, 0.05 gives index 199. 0 is the
// smallest value and 1 the largest. The list must not be empty.
double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(q * static_cast<double>(values.size() - 1))];
}

// The spread across players the README states: medians from about 2.2 s to
// about 6 s, log-normal round 3.5 s; noise that varies from player to player.
TEST(CasualPopulation, MembersSpreadAsTheReadmeSays)
{
    std::vector<double> think;
    std::vector<double> temperature;
    std::vector<double> notice;
    for (int seed = 1; seed <= MEMBERS; ++seed) {
        const CasualParams member = CasualPopulation::Member(static_cast<uint64_t>(seed));
        think.push_back(member.medianThinkSeconds);
        temperature.push_back(member.temperature);
        notice.push_back(member.powerNoticeChance);
    }
    EXPECT_NEAR(Quantile(think, 0.5), 3.5, 0.1);
    // A log-normal spread is even in ratio, not in distance: 3.5 / 2.2 and 5.6 / 3.5 are both
    // about 1.6.
    EXPECT_NEAR(Quantile(think, 0.05), 2.2, 0.15);
    EXPECT_NEAR(Quantile(think, 0.95), 5.6, 0.3);
    EXPECT_NEAR(Quantile(temperature, 0.5), 100, 5);
    EXPECT_LT(Quantile(temperature, 0.1), 70);
    EXPECT_GT(Quantile(temperature, 0.9), 140);
    EXPECT_GE(Quantile(notice, 0), 0.3);
    EXPECT_LE(Quantile(notice, 1), 0.7);
}

TEST(CasualPopulation, ASeedDrawsOneMemberAndTheNamedOnesThinkAtTheirPace)
{
    // Compared without a tolerance, since the same seed must give exactly the same member.
    EXPECT_EQ(CasualPopulation::Member(7).medianThinkSeconds, CasualPopulation::Member(7).medianThinkSeconds);
    EXPECT_NE(CasualPopulation::Member(7).medianThinkSeconds, CasualPopulation::Member(8).medianThinkSeconds);
    EXPECT_DOUBLE_EQ(CasualPopulation::Fast().medianThinkSeconds, 2.2);
    EXPECT_DOUBLE_EQ(CasualPopulation::Median().medianThinkSeconds, 3.5);
    EXPECT_DOUBLE_EQ(CasualPopulation::Slow().medianThinkSeconds, 5.5);
    // The named members differ in pace only.
    EXPECT_EQ(CasualPopulation::Fast().temperature, CasualPopulation::Slow().temperature);
}

} // namespace
