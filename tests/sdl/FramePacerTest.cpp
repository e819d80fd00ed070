/*
 * Checks how FramePacer turns the time of a present into a wait, and which renderer names count as
 * software. Times are plain seconds passed to Delay, so the tests run on a made-up clock and do
 * not sleep.
 */
#include "engine/backend/sdl/FramePacer.hpp"
#include "engine/backend/sdl/WindowRenderer.hpp"

#include <gtest/gtest.h>

namespace {

constexpr double REFRESH = 1.0 / 60;
constexpr double WORK = 0.002;

TEST(FramePacerTest, APresentThatReturnsAtOnceSleepsOutTheRefresh)
{
    eng::FramePacer pacer(REFRESH);
    double now = 0;
    double total = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // With 2 ms of work the wait comes to about 14.7 ms; the clock moves on by both.
        now += WORK;
        const double delay = pacer.Delay(now);
        now += delay;
        total += WORK + delay;
    }
    // One second of frames, give or take the first.
    EXPECT_NEAR(total, 1.0, REFRESH);
    EXPECT_LT(pacer.SyncedFrames(), 5);
}

TEST(FramePacerTest, APresentThatWaitsForTheDisplayIsNotDelayedFurther)
{
    eng::FramePacer pacer(REFRESH);
    for (int frame = 1; frame <= 60; ++frame) {
        EXPECT_NEAR(pacer.Delay(frame * REFRESH), 0, 1e-9) << "frame " << frame;
    }
    EXPECT_EQ(pacer.SyncedFrames(), 60);
}

// Sleeps come back early (input, millisecond rounding): the next frame waits
// the longer, so the rate holds.
TEST(FramePacerTest, AnEarlyWakeIsMadeUpByTheNextWait)
{
    eng::FramePacer pacer(REFRESH);
    // The first call starts the count at 0, so the next frame is due after one refresh; asking
    // halfway leaves the other half to wait.
    pacer.Delay(0);
    const double early = REFRESH / 2;
    EXPECT_NEAR(pacer.Delay(early), REFRESH - early, 1e-9);
}

TEST(FramePacerTest, AStallStartsTheCountAfresh)
{
    eng::FramePacer pacer(REFRESH);
    pacer.Delay(0);
    // This frame was due at 1/60 s. It gets no wait, and the count restarts from 1.0 instead of
    // rushing to catch up.
    EXPECT_EQ(pacer.Delay(1.0), 0);
    EXPECT_NEAR(pacer.Delay(1.0 + WORK), REFRESH - WORK, 1e-9);
}

TEST(WindowRendererTest, SoftwareRasterisersAreKnownByTheirOpenGlName)
{
    EXPECT_TRUE(eng::IsSoftwareRasteriser("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(eng::IsSoftwareRasteriser("softpipe"));
    EXPECT_TRUE(eng::IsSoftwareRasteriser("Mesa DRI swrast"));
    EXPECT_FALSE(eng::IsSoftwareRasteriser("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    // A hardware driver may mention LLVM too, so that word alone must not decide.
    EXPECT_FALSE(eng::IsSoftwareRasteriser("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)"));
    EXPECT_FALSE(eng::IsSoftwareRasteriser(""));
}

} // namespace
