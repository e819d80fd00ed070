/*
 * Pins the exact text and JSON that one run, or a batch of runs, is turned into. The tests start
 * from the same won run, change the fields they care about and compare the formatted string, whole
 * or in part. No game is started, so only the wording, the order of the fields and the sums are
 * checked.
 */
#include "bot/RunReport.hpp"

#include <gtest/gtest.h>

using namespace glimmerix;

namespace {

RunResult Won()
{
    // Fields not set here keep their defaults. The booster count is one of them, and the expected
    // line shows it as 0.
    RunResult run;
    run.level = "2";
    run.seed = 7;
    run.outcome = RunOutcome::Won;
    run.score = 91520;
    run.stars = 3;
    run.secondsLeft = 143;
    run.moves = 61;
    run.frames = 7656;
    run.gameSeconds = 127.6;
    run.wallMs = 88.12;
    return run;
}

TEST(RunReport, OneLinePerRunAsTextOrJson)
{
    EXPECT_EQ(RunReport::Line(Won()),
        "level 2 seed 7 result won score 91520 stars 3 seconds_left 143 moves 61 boosters 0 frames 7656 wall_ms 88.1");
    EXPECT_EQ(RunReport::Json(Won()), "{\"level\":2,\"seed\":7,\"result\":\"won\",\"score\":91520,\"stars\":3,"
                                      "\"seconds_left\":143,\"moves\":61,\"boosters\":0,\"frames\":7656,\"wall_ms\":88.1}");
    RunResult broken = Won();
    broken.level = "classic";
    broken.outcome = RunOutcome::Violation;
    broken.violation = "jewel on a hole at (3, 8)";
    // A numbered level is written as a bare number, but a name needs quotes to stay valid JSON.
    EXPECT_EQ(RunReport::Json(broken).substr(0, 20), "{\"level\":\"classic\",\"");
    EXPECT_NE(RunReport::Json(broken).find("\"classic_levels\":0,\"violation\":\"jewel on a hole at (3, 8)\"}"),
        std::string::npos);
}

TEST(RunReport, ABossFightThatWasNotWonSaysHowMuchHealthTheBossKept)
{
    RunResult run = Won();
    run.level = "3";
    run.bossHealthLeft = 0;
    // The run is still a won one here, so a health of 0 is left out.
    EXPECT_EQ(RunReport::Line(run).find("boss_health_left"), std::string::npos);
    for (const RunOutcome outcome : {RunOutcome::Lost, RunOutcome::Unfinished}) {
        run.outcome = outcome;
        run.bossHealthLeft = 42;
        EXPECT_NE(RunReport::Line(run).find(" wall_ms 88.1 boss_health_left 42"), std::string::npos) << RunReport::Line(run);
        EXPECT_NE(RunReport::Json(run).find(",\"boss_health_left\":42}"), std::string::npos);
    }
    run.level = "4";
    // The outcome is still Unfinished from the loop, so only this marker keeps the field out.
    run.bossHealthLeft = RunResult::NO_BOSS;
    EXPECT_EQ(RunReport::Line(run).find("boss_health_left"), std::string::npos);
}

TEST(RunReport, TheSummaryCountsOutcomesAndTheSimulationSpeed)
{
    RunResult lost = Won();
    lost.outcome = RunOutcome::Lost;
    lost.stars = 0;
    const std::string summary = RunReport::Summary({Won(), lost});
    EXPECT_EQ(summary.rfind("summary runs 2 won 1 lost 1 unfinished 0 violations 0 broken 0 ", 0), 0u) << summary;
    // The lost run counts too: (3 + 0) / 2 stars.
    EXPECT_NE(summary.find("mean_stars 1.50"), std::string::npos) << summary;
    // 255.2 game seconds in 176.24 ms.
    EXPECT_NE(summary.find("game_seconds_per_wall_second 1448"), std::string::npos) << summary;
    EXPECT_EQ(RunReport::SummaryJson({Won()}).rfind("{\"summary\":true,\"runs\":1,", 0), 0u);
}

} // namespace
