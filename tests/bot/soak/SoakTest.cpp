#include "bot/BotRunner.hpp"
#include "bot/RunReport.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr uint64_t SEEDS[] = {1, 2};
constexpr const char* CLASSIC = "classic";
// The classic game goes on while the bot keeps up; two levels show it moving on.
constexpr int CLASSIC_LEVELS = 2;

// Every level file shipped in resources/Maps, by map name.
std::vector<std::string> ShippedLevels()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GLIMMERIX_RESOURCES_DIR) / "Maps")) {
        if (entry.path().extension() == ".txt") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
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
    options.level = options.classic ? 0 : std::stoi(GetParam());
    options.classicLevels = CLASSIC_LEVELS;
    options.checkInvariants = true;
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

INSTANTIATE_TEST_SUITE_P(ShippedLevels, Soak, ::testing::ValuesIn(ShippedLevels()),
    [](const ::testing::TestParamInfo<std::string>& info) { return "Level_" + info.param; });

} // namespace
