/*
 * Opens a level, sets its clock just above the warning limit and follows it down, checking colour,
 * scale and tick count on both sides of the limit. Ticks are compared with a baseline taken before
 * the countdown, so earlier click sounds don't matter.
 */
#include "support/PlayFixture.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "layouts/ClockWarning.hpp"
#include "rules/Timer.hpp"
#include "shell/SoundController.hpp"

#include <gtest/gtest.h>

using namespace glimmerix;

namespace {

constexpr int FRAMES_PER_SECOND = 60;

// Compares red and green only, so a difference in blue alone would go unnoticed.
bool Red(const eng::Text& clock)
{
    return clock.color.r == ClockWarning::WARNING_COLOUR.r && clock.color.g == ClockWarning::WARNING_COLOUR.g;
}

int Ticks(PlayFixture& play)
{
    return play.Runner().Audio().CountPlayed(PlayFixture::SoundName(SoundController::CLICK_CLIP));
}

TEST(ClockWarningTest, TheLastTenSecondsTurnTheClockRedBeatingAndTickEachSecond)
{
    PlayFixture play{{.level = "5", .levelText = PlayFixture::FullBoard()}};
    play.RecordSounds();
    play.OpenAndSettle();
    Timer& timer = *Timer::timer;
    const eng::Text& clock = *timer.timerText;
    timer.GameTime = ClockWarning::WARNING_SECONDS + 2;
    const int before = Ticks(play);

    ASSERT_TRUE(play.Runner().StepUntil([&] { return timer.GameTime == ClockWarning::WARNING_SECONDS + 1; },
        2 * FRAMES_PER_SECOND));
    play.Runner().Step();
    EXPECT_FALSE(Red(clock));
    EXPECT_EQ(Ticks(play), before);

    ASSERT_TRUE(play.Runner().StepUntil([&] { return timer.GameTime == ClockWarning::WARNING_SECONDS; },
        2 * FRAMES_PER_SECOND));
    // A quarter of a second, 15 frames, after the change the clock is caught while its beat still
    // has it enlarged.
    play.Runner().Step(FRAMES_PER_SECOND / 4);
    EXPECT_TRUE(Red(clock));
    EXPECT_GT(clock.Object().LocalScale().x, 1.0f);
    EXPECT_EQ(Ticks(play), before + 1);

    // One tick at the limit plus one for each of the next three seconds makes four.
    play.Runner().StepUntil([&] { return timer.GameTime == ClockWarning::WARNING_SECONDS - 3; }, 5 * FRAMES_PER_SECOND);
    play.Runner().Step();
    EXPECT_EQ(Ticks(play), before + 4);

    // More time from a time jewel ends the warning.
    timer.GameTime = ClockWarning::WARNING_SECONDS + 5;
    play.Runner().Step();
    EXPECT_FALSE(Red(clock));
    EXPECT_EQ(clock.Object().LocalScale().x, 1.0f);
}

} // namespace
