#include "tools/levelgen/LevelSearch.hpp"

#include "tools/levelgen/DifficultyCurve.hpp"
#include "tools/levelgen/LevelMaker.hpp"
#include "tools/levelgen/LevelValidator.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace glimmerix;

namespace {

// The next guess stays this share of the interval away from its ends, so a
// flat stretch of the response still narrows the interval.
constexpr double MARGIN = 0.15;
constexpr double FIRST_GUESS = 0.3;
constexpr double LAST_GUESS = 0.8;
constexpr double BOSS_FIRST_GUESS = 0.5;
constexpr double BOSS_LAST_GUESS = 0.5;
// A candidate this many standard errors outside the band on the seeds played
// so far would hardly come back into it on the rest (about one in 700).
constexpr double HOPELESS_ERRORS = 3;
constexpr double HOPELESS_LEAST_RATE = 0.02;

} // namespace

bool LevelSearch::ExpertPasses(const Validation& played, double share)
{
    const bool slowWins = played.slow.runs == 0 || played.slow.PassRate() >= DifficultyCurve::SLOW_LEAST_PASS;
    return played.expert.faults == 0 && played.casual.faults == 0 && played.expert.PassRate() >= share && slowWins;
}

// The tiny 1e-9 keeps a rate that lies exactly on the band's edge inside it despite floating-point
// rounding.
bool LevelSearch::InBand(int level, const Validation& played, double band, double expertShare)
{
    return ExpertPasses(played, expertShare)
           && std::fabs(played.casual.PassRate() - DifficultyCurve::Target(level)) <= band + 1e-9;
}

// Goes in a straight line from the first to the last guess along the map. Halfway, a normal level
// starts at 0.3 + 0.5 * 0.5 = 0.55, so 550, and a boss level at 425.
int LevelSearch::FirstGuess(int level)
{
    const double along = static_cast<double>(level) / DifficultyCurve::LEVELS;
    const bool boss = DifficultyCurve::IsBoss(level);
    const double first = boss ? BOSS_FIRST_GUESS : FIRST_GUESS;
    const double last = boss ? BOSS_LAST_GUESS : LAST_GUESS;
    return static_cast<int>(std::lround((first + (last - first) * along) * LevelMaker::MAX_PERMILLE));
}

FoundLevel LevelSearch::Try(int level, uint64_t seed, int difficulty)
{
    FoundLevel found;
    const MadeLevel made = LevelMaker::Make(level, seed, difficulty);
    found.text = made.text;
    found.row.level = level;
    found.row.facts = made.facts;
    found.row.seed = seed;
    found.row.difficulty = difficulty;
    found.row.target = DifficultyCurve::Target(level);
    found.row.pattern = made.pattern;
    found.row.played = validator.Play(level, made.text);
    found.inBand = InBand(level, found.row.played, DifficultyCurve::MAKE_BAND, DifficultyCurve::EXPERT_MAKE_PASS);
    // Only a candidate in the band on the first seeds is worth the many more
    // that make its pass rate known; it must stay in the band on them.
    if (found.inBand) {
        Complete(found);
    }
    return found;
}

void LevelSearch::Complete(FoundLevel& found)
{
    const int level = found.row.level;
    Validation& played = found.row.played;
    validator.Write(level, found.text);
    // The named players take a few seconds and often settle a candidate on
    // their own; the median player's many seeds wait for them.
    validator.PlayNamed(level, played);
    if (ExpertPasses(played, DifficultyCurve::EXPERT_MAKE_PASS)) {
        validator.Complete(level, played, [&](const PlayerRecord& median) { return Hopeless(level, median); });
    }
    found.inBand = InBand(level, played, DifficultyCurve::MAKE_BAND, DifficultyCurve::EXPERT_MAKE_PASS);
}

bool LevelSearch::Hopeless(int level, const PlayerRecord& median)
{
    const double p = std::clamp(median.PassRate(), HOPELESS_LEAST_RATE, 1 - HOPELESS_LEAST_RATE);
    const double error = std::sqrt(p * (1 - p) / median.runs);
    const double outside = std::fabs(median.PassRate() - DifficultyCurve::Target(level)) - DifficultyCurve::MAKE_BAND;
    return outside > HOPELESS_ERRORS * error;
}

double LevelSearch::Miss(const FoundLevel& found)
{
    const PlayerRecord& slow = found.row.played.slow;
    const double slowShort = slow.runs > 0 ? std::max(0.0, DifficultyCurve::SLOW_LEAST_PASS - slow.PassRate()) : 0;
    return std::fabs(found.row.played.casual.PassRate() - found.row.target) + slowShort;
}

void LevelSearch::Keep(FoundLevel found, std::optional<FoundLevel>& best)
{
    // One the slow player hardly wins is kept too, behind its shortfall:
    // failing everything, a level near its target beats one far from it.
    Validation withoutSlow = found.row.played;
    withoutSlow.slow = {};
    if (ExpertPasses(withoutSlow, DifficultyCurve::EXPERT_MAKE_PASS) && (!best || Miss(found) < Miss(*best))) {
        best = std::move(found);
    }
}

std::optional<FoundLevel> LevelSearch::Search(int level, uint64_t seed, std::optional<FoundLevel>& best)
{
    const double target = DifficultyCurve::Target(level);
    // The pass rate falls as the difficulty rises; the interval holds the answer.
    int low = 0;
    int high = LevelMaker::MAX_PERMILLE;
    // The ends are not played: difficulty 0 is taken as always won and the maximum as never won.
    double lowRate = 1;
    double highRate = 0;
    int difficulty = FirstGuess(level);
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        FoundLevel found = Try(level, seed, difficulty);
        if (found.inBand) {
            return found;
        }
        // Both values are read here because the candidate is moved away by the call to Keep.
        const bool expertOk = ExpertPasses(found.row.played, DifficultyCurve::EXPERT_MAKE_PASS);
        const double rate = found.row.played.casual.PassRate();
        Keep(std::move(found), best);
        // A level the expert fails counts as too hard whatever the casual rate, and enters the
        // interval with rate 0.
        if (!expertOk || rate < target) {
            high = difficulty;
            highRate = expertOk ? rate : 0;
        } else {
            low = difficulty;
            lowRate = rate;
        }
        if (high - low <= 1) {
            break;
        }
        // Draws a straight line between the two known rates and takes the point where it crosses
        // the target. With target 0.6 and a first guess of 550 that gave 0.4, the share is (1 -
        // 0.6) / (1 - 0.4) = 0.67, so the next guess is 367. Rates that do not fall across the
        // interval give no usable line, so it is halved.
        const double share = lowRate > highRate ? (lowRate - target) / (lowRate - highRate) : 0.5;
        const double span = high - low;
        difficulty = low + static_cast<int>(std::lround(span * std::clamp(share, MARGIN, 1 - MARGIN)));
    }
    return std::nullopt;
}

FoundLevel LevelSearch::Find(int level)
{
    std::optional<FoundLevel> best;
    // A board shape that does not reach the band gives way to another.
    for (uint64_t layout = 0; layout < LAYOUTS; ++layout) {
        if (std::optional<FoundLevel> found = Search(level, LevelMaker::SeedFor(level) + layout, best)) {
            return *found;
        }
    }
    // Nothing in the band: the nearest candidate the expert wins, or else the
    // easiest the level comes.
    FoundLevel kept = best ? *best : Try(level, LevelMaker::SeedFor(level), 0);
    if (kept.row.played.population.runs == 0) {
        validator.Write(level, kept.text);
        validator.Complete(level, kept.row.played);
    }
    return kept;
}
