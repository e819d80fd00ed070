/*
 * Checks the seeded generator for repeatable sequences, bounds and spread. The generator's state
 * is shared by the whole process: Random::Seed restarts it, and Range and Value both draw from it,
 * so a test that compares sequences seeds first and repeats the same calls in the same order.
 * Integer ranges leave out their upper end, while float ranges may return both ends.
 */
#include "engine/Random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace eng {
namespace {

constexpr int DRAWS = 20000;

std::vector<int> Draw(int count, int a, int b)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Random::Range(a, b));
    }
    return values;
}

TEST(RandomTest, SameSeedGivesSameSequence)
{
    Random::Seed(42);
    const std::vector<int> first = Draw(100, 0, 1000);
    const float firstValue = Random::Value();
    Random::Seed(42);
    EXPECT_EQ(Draw(100, 0, 1000), first);
    EXPECT_EQ(Random::Value(), firstValue);
    Random::Seed(43);
    EXPECT_NE(Draw(100, 0, 1000), first);
}

// Pinned output: a change here means saved seeds no longer replay the same
// games, on this platform or between platforms.
TEST(RandomTest, SequenceForASeedIsFixed)
{
    Random::Seed(2024);
    EXPECT_EQ(Draw(6, 0, 1000000), (std::vector<int>{55792, 782103, 72054, 159715, 773650, 244872}));
}

struct IntRangeCase {
    int a;
    int b;
};

// Keeps test names readable in ctest's list.
void PrintTo(const IntRangeCase& c, std::ostream* os)
{
    *os << c.a << ".." << c.b;
}

class RandomIntRangeTest : public testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRangeTest, StaysInRangeAndReachesEveryValue)
{
    const auto [a, b] = GetParam();
    Random::Seed(7);
    const std::vector<int> values = Draw(DRAWS, a, b);
    EXPECT_GE(*std::min_element(values.begin(), values.end()), a);
    EXPECT_LT(*std::max_element(values.begin(), values.end()), b);
    // Widened before subtracting, because INT_MAX - INT_MIN is 4294967295 and overflows int.
    const long long span = static_cast<long long>(b) - a;
    // Full coverage is asked for only on small ranges: 20000 draws give about 1250 per value at a
    // span of 16, but cannot reach 4294967295 values.
    if (span <= 16) {
        EXPECT_EQ(static_cast<long long>(std::set<int>(values.begin(), values.end()).size()), span);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRangeTest,
    testing::Values(IntRangeCase{0, 6}, IntRangeCase{-3, 3}, IntRangeCase{-10, -5},
        IntRangeCase{0, 1}, IntRangeCase{INT_MIN, INT_MAX}, IntRangeCase{-1000, 1000000}));

// An end at or below the start leaves nothing to draw, and the start comes back instead of an
// error.
TEST(RandomTest, EmptyIntRangeGivesItsStart)
{
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, FloatsStayInsideTheirClosedRangeAndSpreadOverIt)
{
    struct Case {
        float a;
        float b;
    };
    // The last case has its ends reversed, and the results must still lie between 1 and 3.
    for (const Case c : {Case{0.0f, 1.0f}, Case{-2.5f, 1.5f}, Case{3.0f, 1.0f}}) {
        const float low = std::min(c.a, c.b);
        const float high = std::max(c.a, c.b);
        // Both start at the opposite end, so the first draw sets them.
        float seenLow = high;
        float seenHigh = low;
        for (int i = 0; i < DRAWS; ++i) {
            const float v = Random::Range(c.a, c.b);
            ASSERT_GE(v, low);
            ASSERT_LE(v, high);
            seenLow = std::min(seenLow, v);
            seenHigh = std::max(seenHigh, v);
        }
        // One percent of the width: for -2.5 to 1.5 that is 0.04, so some draw must fall below
        // -2.46 and another above 1.46.
        const float margin = (high - low) * 0.01f;
        EXPECT_LT(seenLow, low + margin);
        EXPECT_GT(seenHigh, high - margin);
    }
}

TEST(RandomTest, ValueIsInUnitInterval)
{
    for (int i = 0; i < DRAWS; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

} // namespace
} // namespace eng
