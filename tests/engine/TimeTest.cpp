/*
 * Steps a headless runner a known number of frames and checks the engine's clocks against sums
 * worked out by hand, down to a time scale of zero.
 */
#include "engine/Time.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Time, ScaleAppliesToGameTimeButNotToUnscaledTime)
{
    eng::HeadlessRunner runner(0.02f);
    runner.Step(10);
    EXPECT_EQ(eng::Time::FrameCount(), 10u);
    EXPECT_NEAR(eng::Time::Now(), 0.2, 1e-6);
    EXPECT_FLOAT_EQ(eng::Time::DeltaTime(), 0.02f);

    eng::Time::SetScale(0.5f);
    runner.Step(10);
    // Ten frames of 0.02 s at half scale add 0.1 s of game time to the first 0.2 s, but 0.2 s of
    // unscaled time.
    EXPECT_NEAR(eng::Time::Now(), 0.3, 1e-6);
    EXPECT_NEAR(eng::Time::UnscaledNow(), 0.4, 1e-6);
    EXPECT_FLOAT_EQ(eng::Time::DeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(eng::Time::UnscaledDeltaTime(), 0.02f);
    EXPECT_NEAR(eng::Time::SmoothDeltaTime(), 0.01f, 0.002f);

    eng::Time::SetScale(0);
    runner.Step(5);
    EXPECT_NEAR(eng::Time::Now(), 0.3, 1e-6);
    EXPECT_EQ(eng::Time::FrameCount(), 25u);
}

TEST(Time, StepSecondsCountsGameTimeAndGivesUpWhenFrozen)
{
    eng::HeadlessRunner runner;
    EXPECT_TRUE(runner.StepSeconds(0.5));
    EXPECT_EQ(eng::Time::FrameCount(), 30u);
    eng::Time::SetScale(0);
    // Frozen game time cannot reach the second asked for, so the 100-frame limit ends the wait: 30
    // + 100 = 130.
    EXPECT_FALSE(runner.StepSeconds(1, 100));
    EXPECT_EQ(eng::Time::FrameCount(), 130u);
}

} // namespace
