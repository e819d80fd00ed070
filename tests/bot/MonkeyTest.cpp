/*
 * These tests run whole sessions of random input and look at the result they return: violations,
 * stalls, screens visited and actions made. A long session checks the game itself, a pair of short
 * ones checks that a seed can be replayed, and a result filled in by hand checks the report
 * format. The sessions need the resource folder that the fixture sets.
 */
#include "bot/MonkeyRunner.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "layouts/PlayLayout.hpp"
#include "shell/ButtonActionController.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace glimmerix;

namespace {

// At 60 frames a second this is about 28 minutes of play.
constexpr int SESSION_FRAMES = 100000;
constexpr int SHORT_FRAMES = 3000;

struct Monkeying : ::testing::Test {
    Monkeying()
    {
        eng::Log::SetStderr(false);
        eng::Resources::SetOverrideDir(GLIMMERIX_RESOURCES_DIR);
    }
    // Clears the override again, so that tests run later in the same process do not read from this
    // folder.
    ~Monkeying() override { eng::Resources::SetOverrideDir({}); }
};

bool Visited(const MonkeyResult& result, const char* screen)
{
    return std::find(result.screens.begin(), result.screens.end(), screen) != result.screens.end();
}

TEST_F(Monkeying, AHundredThousandFramesOfRandomInputBreakNothing)
{
    MonkeyOptions options;
    options.frames = SESSION_FRAMES;
    options.checkInvariants = true;
    const MonkeyResult result = MonkeyRunner::Run(options);
    EXPECT_EQ(result.violation, "");
    EXPECT_EQ(result.stall, "");
    EXPECT_EQ(result.frames, static_cast<uint64_t>(SESSION_FRAMES));
    // The report line is added to the message because it holds the seed, which is needed to replay
    // a failing session.
    EXPECT_TRUE(Visited(result, ButtonActionController::HOME_SCENE)) << MonkeyRunner::Line(result);
    EXPECT_TRUE(Visited(result, ButtonActionController::MAP_SCENE)) << MonkeyRunner::Line(result);
    EXPECT_TRUE(Visited(result, PLAY_SCREEN)) << MonkeyRunner::Line(result);
    // A session that only idled would also be free of violations, so real swaps and presses are
    // required.
    EXPECT_GT(result.actions.swaps, 0);
    EXPECT_GT(result.actions.presses, 0);
}

TEST_F(Monkeying, OneSeedReplaysTheSameSession)
{
    MonkeyOptions options;
    options.frames = SHORT_FRAMES;
    options.seed = 7;
    options.level = 2;
    const MonkeyResult first = MonkeyRunner::Run(options);
    const MonkeyResult again = MonkeyRunner::Run(options);
    // The text is compared only up to the wall time, which differs from run to run even when the
    // sessions are identical. Fields written after that key are not compared.
    EXPECT_EQ(MonkeyRunner::Json(first).substr(0, MonkeyRunner::Json(first).find("\"wall_ms\"")),
        MonkeyRunner::Json(again).substr(0, MonkeyRunner::Json(again).find("\"wall_ms\"")));
}

TEST(MonkeyReport, AStallEndsTheSessionAndIsReportedWithItsSeedAndFrames)
{
    MonkeyResult stalled;
    stalled.seed = 12;
    stalled.frames = 4200;
    stalled.stall = "level over with no end panel from frame 3600 to frame 4200 (state 2, screen PlayScene)";
    const std::string line = MonkeyRunner::Line(stalled);
    // The space after 12 makes sure the whole seed is matched; 120 would not pass.
    EXPECT_NE(line.find("frames 4200 seed 12 "), std::string::npos) << line;
    EXPECT_NE(line.find("result stall stall " + stalled.stall), std::string::npos) << line;
    EXPECT_NE(MonkeyRunner::Json(stalled).find("\"result\":\"stall\""), std::string::npos);
}

} // namespace
