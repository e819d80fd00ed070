/*
 * Runs a real board frame by frame with a StallDetector watching it, and checks which states it
 * reports, in what words and after how many frames. Each row of the table brings the game into a
 * state through its Timer. The loop then steps the game and asks the detector, until it has a
 * finding or the watch time is over.
 */
#include "bot/StallDetector.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "play/GameController.hpp"
#include "rules/Timer.hpp"
#include "shell/Shown.hpp"
#include "support/PlayFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace glimmerix;

namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr int WATCHED_FRAMES = 20 * FRAMES_PER_SECOND;
constexpr int STALL_FRAMES = static_cast<int>(StallDetector::STALL_SECONDS) * FRAMES_PER_SECOND;

void SetState(int32_t state)
{
    // Assigns the state alone, so a row can pair it with a panel or a time scale that does not
    // belong to it.
    GameController::action->GameState = state;
}

struct Case {
    const char* name;
    std::function<void(Timer&)> make;
    // Empty: no stall in twenty seconds.
    std::string finding;
    // Frames from the making to the report.
    int frames;
    // Made after the first frame has been checked.
    std::function<void()> later = [] {};
};

TEST(StallDetector, ReportsAFreezeWithoutAWayOutAnEndWithoutItsPanelAndASecondOutcome)
{
    const Case cases[] = {
        {"paused under the pause panel", [](Timer& t) { t.Pause(); }, "", 0},
        {"paused under the star instruction",
            [](Timer& t) {
                SetState(Timer::PAUSE);
                SetShown(t.StarInstruction, true);
                eng::Time::SetScale(0);
            },
            "", 0},
        {"won with its panel on the way", [](Timer& t) { t.Win(); }, "", 0},
        {"playing under the pause panel",
            [](Timer& t) {
                t.Pause();
                SetState(Timer::PLAYING);
            },
            StallDetector::FROZEN, STALL_FRAMES},
        {"paused with no panel",
            [](Timer& t) {
                t.Pause();
                SetShown(t.PauseUI, false);
            },
            StallDetector::FROZEN, STALL_FRAMES},
        {"won with no panel", [](Timer&) { SetState(Timer::WIN); }, StallDetector::NO_END_PANEL, STALL_FRAMES},
        {"lost, then won", [](Timer& t) { t.Lost(); }, StallDetector::TWO_OUTCOMES, 2,
            [] { SetState(Timer::WIN); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayFixture play({.levelText = PlayFixture::FullBoard()});
        play.OpenAndSettle();
        StallDetector detector;
        // Read before the state is made, so the first frame the detector sees is this one plus 1,
        // as the expected text has it.
        const uint64_t made = PlayFixture::Frame();
        c.make(*Timer::timer);
        int frames = 0;
        do {
            // One frame has been stepped and checked by now, so the second outcome falls into
            // frame 2, the count the last row expects.
            if (frames == 1) {
                c.later();
            }
            play.Runner().Step();
            ++frames;
        } while (frames < WATCHED_FRAMES && detector.Check());
        if (c.finding.empty()) {
            EXPECT_FALSE(detector.Stalled()) << detector.Finding();
            continue;
        }
        ASSERT_TRUE(detector.Stalled());
        EXPECT_EQ(frames, c.frames);
        const std::string from = " from frame " + std::to_string(made + 1) + " to frame ";
        // A stall names the frames it lasted. Two outcomes are found in a single check, so that
        // finding is compared without a range.
        EXPECT_EQ(detector.Finding().rfind(c.finding + (c.frames > 2 ? from : ""), 0), 0u) << detector.Finding();
        EXPECT_EQ(play.Log().Count(StallDetector::LOG_PREFIX + detector.Finding()), 1);
    }
}

} // namespace
