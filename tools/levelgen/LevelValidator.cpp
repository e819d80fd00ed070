/*
 * Plays a level once per seed with an expert and a casual bot and adds up wins, faults, stars and
 * time left. Levels are found through the engine's override folder, which the constructor sets and
 * the destructor clears. That setting is shared by the whole process, so two validators alive at
 * once would disturb each other.
 */
#include "tools/levelgen/LevelValidator.hpp"

#include "bot/BotRunner.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "tools/levelgen/LevelFiles.hpp"

using namespace glimmerix;

namespace {

constexpr int THREE_STARS = 3;
const char* const MAPS = "Maps";

} // namespace

LevelValidator::LevelValidator(std::filesystem::path levels)
    : folder(std::move(levels)), session(std::make_unique<BotRunner>())
{
    eng::Log::SetStderr(false);
    std::filesystem::create_directories(folder / MAPS);
    eng::Resources::SetOverrideDir(folder);
}

LevelValidator::~LevelValidator()
{
    eng::Resources::SetOverrideDir({});
}

Validation LevelValidator::Play(int level, const std::string& text)
{
    LevelFiles::Write(folder, level, text);
    return PlayFile(level);
}

Validation LevelValidator::PlayFile(int level)
{
    return {PlayAs(level, PlayerKind::Expert, EXPERT_SEEDS), PlayAs(level, PlayerKind::Casual, CASUAL_SEEDS)};
}

PlayerRecord LevelValidator::PlayAs(int level, PlayerKind player, int seeds)
{
    RunOptions options;
    options.level = level;
    options.player = player;
    // The soak tests check the invariants; here only the outcome counts.
    options.checkInvariants = false;
    PlayerRecord record;
    // Seeds count up from 1 on each call, so different candidates meet the same seeds.
    for (int seed = 1; seed <= seeds; ++seed) {
        options.seed = static_cast<uint64_t>(seed);
        const RunResult run = session->Play(options);
        ++record.runs;
        record.won += run.outcome == RunOutcome::Won ? 1 : 0;
        // Any ending other than a win or a loss is a fault. It still counts as a run, so it lowers
        // the pass rate too.
        record.faults += run.outcome == RunOutcome::Won || run.outcome == RunOutcome::Lost ? 0 : 1;
        record.stars += run.stars;
        record.threeStars += run.stars >= THREE_STARS ? 1 : 0;
        record.secondsLeft += run.outcome == RunOutcome::Won ? run.secondsLeft : 0;
    }
    return record;
}
