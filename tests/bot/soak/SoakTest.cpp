/*
 * Lets the bot play whole levels from the real resources, one test for each level name, and fails
 * when a run ends in a violation, a stall or as broken, or has no move at all. The names come from
 * the map files found when the tests are registered. Each test plays its level once per seed;
 * losing is allowed.
 */
#include "bot/BotRunner.hpp"
#include "bot/RunReport.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace glimmerix;

namespace {

constexpr uint64_t SEEDS[] = {1, 2};
constexpr const char* CLASSIC = "classic";
// The classic game goes on while the bot keeps up; two levels show it moving on.
constexpr int CLASSIC_LEVELS = 2;

// The hand-made levels, the classic board and a spread of the generated
// levels across the whole map (every kind of board, boss levels among them).
constexpr int HANDMADE = 6;
constexpr int LEVELS = 720;
constexpr int SPREAD_STEP = 37;

std::vector<std::string> ShippedLevels()
{
    std::vector<int> levels;
    for (int level = 1; level <= HANDMADE; ++level) {
        levels.push_back(level);
    }
    // Takes 43, 80, 117 and so on up to 709. The last level is never reached by this loop, so
    // adding it afterwards makes no duplicate.
    for (int level = HANDMADE + SPREAD_STEP; level < LEVELS; level += SPREAD_STEP) {
        levels.push_back(level);
    }
    levels.push_back(LEVELS);
    const std::filesystem::path maps = std::filesystem::path(GLIMMERIX_RESOURCES_DIR) / "Maps";
    std::vector<std::string> names{CLASSIC};
    for (const int level : levels) {
        // A level without a map file is skipped and gets no test.
        if (std::filesystem::exists(maps / (std::to_string(level) + ".txt"))) {
            names.push_back(std::to_string(level));
        }
    }
    return names;
}

class Soak : public ::testing::TestWithParam<std::string> {
protected:
    Soak()
    {
        eng::Log::SetStderr(false);
        eng::Resources::SetOverrideDir(GLIMMERIX_RESOURCES_DIR);
    }
    ~Soak() override { eng::Resources::SetOverrideDir({}); }
};

TEST_P(Soak, TheBotPlaysTheLevelThroughWithEveryInvariantKept)
{
    RunOptions options;
    options.classic = GetParam() == CLASSIC;
    // The classic name must not reach stoi, which throws on text without a number.
    options.level = options.classic ? 0 : std::stoi(GetParam());
    options.classicLevels = CLASSIC_LEVELS;
    options.checkInvariants = true;
    // Shared by the seeds, so the second run also shows that a session can play again.
    BotRunner session;
    for (const uint64_t seed : SEEDS) {
        options.seed = seed;
        const RunResult run = session.Play(options);
        const std::string line = RunReport::Line(run);
        EXPECT_NE(run.outcome, RunOutcome::Violation) << line;
        EXPECT_NE(run.outcome, RunOutcome::Broken) << line;
        EXPECT_NE(run.outcome, RunOutcome::Stall) << line;
        EXPECT_GT(run.moves, 0) << line;
        if (!options.classic && run.outcome == RunOutcome::Won) {
            EXPECT_GE(run.stars, 1) << line;
        }
        RecordProperty("run" + std::to_string(seed), line);
    }
}

// The names are digits or "classic", which keeps the test names valid for GoogleTest.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, Soak, ::testing::ValuesIn(ShippedLevels()),
    [](const ::testing::TestParamInfo<std::string>& testInfo) { return "Level_" + testInfo.param; });

} // namespace
