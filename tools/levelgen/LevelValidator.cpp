/*
 * Plays one level over ranges of consecutive seeds and adds the results to records the caller
 * holds. PlayAs runs the games; the methods above it choose the player, the first seed and the
 * number of seeds, so a record can grow over several calls. Levels are read through the resource
 * override, which belongs to the whole process: the constructor sets it and the destructor clears
 * it, so keep one validator alive at a time.
 */
#include "tools/levelgen/LevelValidator.hpp"

#include "bot/BotRunner.hpp"
#include "bot/CasualPopulation.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "tools/levelgen/LevelFiles.hpp"

#include <algorithm>
#include <cmath>

using namespace glimmerix;

namespace {

constexpr int THREE_STARS = 3;
// Standard normal quantile of a two-sided 95 % interval.
constexpr double Z95 = 1.96;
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

void LevelValidator::Write(int level, const std::string& text)
{
    LevelFiles::Write(folder, level, text);
}

Validation LevelValidator::Play(int level, const std::string& text)
{
    Write(level, text);
    return PlayFile(level);
}

Validation LevelValidator::PlayFile(int level)
{
    Validation played;
    PlayAs(level, PlayerKind::Expert, {}, 1, EXPERT_SEEDS, played.expert);
    PlayAs(level, PlayerKind::Casual, CasualPopulation::Median(), 1, SEARCH_SEEDS, played.casual);
    return played;
}

// Solves the interval's half width, Z95 * sqrt(p * (1 - p) / n), for n. A pass rate of 0.5 gives
// 384.16, so 385 seeds, the most the formula can ask for; 0.9 gives 139. At 0 or 1, and for an
// empty record, it gives 0 and the clamp lifts that to SEARCH_SEEDS.
int LevelValidator::SeedsNeeded(const PlayerRecord& record)
{
    const double p = record.PassRate();
    const double needed = Z95 * Z95 * p * (1 - p) / (PRECISION * PRECISION);
    return std::clamp(static_cast<int>(std::ceil(needed)), SEARCH_SEEDS, MOST_CASUAL_SEEDS);
}

void LevelValidator::PlayNamed(int level, Validation& played)
{
    if (played.fast.runs == 0) {
        PlayAs(level, PlayerKind::Casual, CasualPopulation::Fast(), 1, NAMED_SEEDS, played.fast);
        PlayAs(level, PlayerKind::Casual, CasualPopulation::Slow(), 1, NAMED_SEEDS, played.slow);
    }
}

void LevelValidator::Complete(int level, Validation& played, const std::function<bool(const PlayerRecord&)>& hopeless)
{
    // The need is worked out again after each block, as the pass rate moves. After PlayFile's 48
    // runs the next block is seeds 49 to 64, so no seed counts twice.
    while (played.casual.runs < SeedsNeeded(played.casual)) {
        PlayAs(level, PlayerKind::Casual, CasualPopulation::Median(), played.casual.runs + 1, MORE_SEEDS,
               played.casual);
        if (hopeless && hopeless(played.casual)) {
            return;
        }
    }
    PlayNamed(level, played);
    if (played.population.runs == 0) {
        PlayPopulation(level, played.population);
    }
}

void LevelValidator::PlayFresh(int level, Validation& played)
{
    PlayAs(level, PlayerKind::Expert, {}, FRESH_FIRST_SEED, EXPERT_SEEDS, played.freshExpert);
    PlayAs(level, PlayerKind::Casual, CasualPopulation::Median(), FRESH_FIRST_SEED, FRESH_SEEDS, played.freshCasual);
}

void LevelValidator::PlayPopulation(int level, PlayerRecord& record)
{
    for (int seed = 1; seed <= POPULATION_SEEDS; ++seed) {
        PlayAs(level, PlayerKind::Casual, CasualPopulation::Member(static_cast<uint64_t>(seed)), seed, 1, record);
    }
}

void LevelValidator::PlayAs(
    int level, PlayerKind player, const CasualParams& casual, int first, int seeds, PlayerRecord& record)
{
    RunOptions options;
    options.level = level;
    options.player = player;
    options.casual = casual;
    // The soak tests check the invariants; here only the outcome counts.
    options.checkInvariants = false;
    for (int seed = first; seed < first + seeds; ++seed) {
        options.seed = static_cast<uint64_t>(seed);
        const RunResult run = session->Play(options);
        ++record.runs;
        record.won += run.outcome == RunOutcome::Won ? 1 : 0;
        // An outcome other than won or lost is a fault; it still counts as a run and so lowers the
        // pass rate.
        record.faults += run.outcome == RunOutcome::Won || run.outcome == RunOutcome::Lost ? 0 : 1;
        record.stars += run.stars;
        record.threeStars += run.stars >= THREE_STARS ? 1 : 0;
        record.secondsLeft += run.outcome == RunOutcome::Won ? run.secondsLeft : 0;
    }
}
