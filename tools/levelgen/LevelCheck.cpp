/*
 * Judges shipped levels by making them again and playing them, then sums up the whole table. Run
 * goes from the cheap tests to the costly one: the file must read, a generated file must equal
 * what its seed and difficulty produce, and only then are fresh seeds played and handed to
 * Problems. A Verdict can travel as text through Line and FromLine. Summary and SummaryPasses work
 * on the collected rows.
 */
#include "tools/levelgen/LevelCheck.hpp"

#include "tools/levelgen/DifficultyCurve.hpp"
#include "tools/levelgen/LevelFiles.hpp"
#include "tools/levelgen/LevelMaker.hpp"
#include "tools/levelgen/LevelValidator.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace glimmerix;

namespace {

constexpr const char* OK = "ok";
constexpr double PERCENT = 100;

std::string Percent(double share)
{
    char text[16];
    // Rounds to whole percents, so an expert at 0.949 misses the limit of 0.95 and still reads as
    // 95% in the message.
    std::snprintf(text, sizeof text, "%.0f%%", share * PERCENT);
    return text;
}

// Collects every complaint instead of stopping at the first, joined by semicolons; an empty result
// is what marks a pass.
std::string Problems(int level, const LevelRow& row)
{
    std::string problems;
    const auto add = [&](const std::string& problem) { problems += (problems.empty() ? "" : "; ") + problem; };
    const PlayerRecord& expert = row.played.freshExpert;
    const PlayerRecord& casual = row.played.freshCasual;
    if (expert.faults + casual.faults > 0) {
        add(std::to_string(expert.faults + casual.faults) + " runs broke, hung or could not load");
    }
    if (expert.PassRate() < DifficultyCurve::EXPERT_PASS) {
        add("the expert wins " + Percent(expert.PassRate()));
    }
    const double target = DifficultyCurve::Target(level);
    // The small slack lets a rate exactly on the edge of the band pass despite floating-point
    // rounding.
    if (std::fabs(casual.PassRate() - target) > DifficultyCurve::CHECK_BAND + 1e-9) {
        add("the median player wins " + Percent(casual.PassRate()) + " of fresh seeds, outside " + Percent(target) + " +- "
            + Percent(DifficultyCurve::CHECK_BAND));
    }
    return problems;
}

} // namespace

std::string LevelCheck::Verdict::Line() const
{
    // FromLine splits at the first line break, so a problem text must not contain one.
    return (problem.empty() ? OK : problem) + "\n" + (row ? row->Csv() : "");
}

LevelCheck::Verdict LevelCheck::Verdict::FromLine(const std::string& text)
{
    Verdict verdict;
    const size_t end = text.find('\n');
    // Line writes a line break even for a passing level, so text without one was cut short and
    // counts as a problem.
    if (end == std::string::npos) {
        verdict.problem = "the check ended without a result";
        return verdict;
    }
    const std::string head = text.substr(0, end);
    verdict.problem = head == OK ? "" : head;
    verdict.row = LevelRow::Parse(text.substr(end + 1));
    return verdict;
}

LevelCheck::Verdict LevelCheck::Run(const std::filesystem::path& resources, int level, const LevelRow* shipped)
{
    Verdict verdict;
    const std::string text = LevelFiles::Read(resources, level);
    const std::optional<LevelFacts> facts = LevelFacts::Read(level, text);
    if (!facts) {
        verdict.problem = "the level file is missing or the game cannot read it";
        return verdict;
    }
    const bool handmade = level <= DifficultyCurve::HANDMADE;
    if (!handmade && !shipped) {
        verdict.problem = "the level table has no row for it";
        return verdict;
    }
    // The tests above ensure that `shipped` is set here. Comparing the whole text means that any
    // change to the maker's random draws or their order can show up as a problem on levels already
    // shipped.
    if (!handmade && LevelMaker::Make(level, shipped->seed, shipped->difficulty).text != text) {
        verdict.problem = "the file does not come back from its seed and difficulty";
        return verdict;
    }
    LevelRow row;
    if (shipped) {
        // Starting from the shipped row keeps the records of the making, which Summary and
        // SummaryPasses read for three stars; the fields below are worked out anew.
        row = *shipped;
    }
    row.level = level;
    row.handmade = handmade;
    row.facts = *facts;
    row.target = DifficultyCurve::Target(level);
    row.pattern = row.pattern.empty() ? "hand" : row.pattern;
    // The shipped row's fresh records are emptied, so none of its old results stay behind when the
    // level is played again.
    row.played.freshExpert = {};
    row.played.freshCasual = {};
    LevelValidator validator(resources);
    validator.PlayFresh(level, row.played);
    verdict.problem = Problems(level, row);
    verdict.row = row;
    return verdict;
}

std::string LevelCheck::Summary(const std::vector<LevelRow>& rows)
{
    int threeStars = 0;
    double casual = 0;
    double expert = 0;
    std::vector<double> misses;
    for (const LevelRow& row : rows) {
        threeStars += row.played.expert.threeStars > 0 ? 1 : 0;
        casual += row.played.freshCasual.PassRate();
        expert += row.played.freshExpert.PassRate();
        misses.push_back(std::fabs(row.played.freshCasual.PassRate() - row.target));
    }
    std::sort(misses.begin(), misses.end());
    // One instead of zero keeps the divisions below defined for an empty table.
    const double count = rows.empty() ? 1 : static_cast<double>(rows.size());
    // Needs the sorted misses: the position of the first miss above the band is the number of
    // misses within it.
    const auto within = [&](double band) {
        return Percent(static_cast<double>(std::upper_bound(misses.begin(), misses.end(), band + 1e-9) - misses.begin())
                       / count);
    };
    // With 100 rows, 0.95 picks index 95, the 96th smallest miss; 1.0 would give index 100 and is
    // held to 99, the largest.
    const auto quantile = [&](double q) {
        return misses.empty() ? std::string("-")
                              : Percent(misses[std::min(misses.size() - 1, static_cast<size_t>(q * count))]);
    };
    return "levels " + std::to_string(rows.size()) + ", expert three stars reachable on " + std::to_string(threeStars)
           + " (" + Percent(threeStars / count) + "), mean pass rate on fresh seeds expert " + Percent(expert / count)
           + ", median player " + Percent(casual / count) + "; median player within 5 points of the target on "
           + within(0.05) + " of the levels, within 8 on " + within(0.08) + ", within 10 on " + within(0.1)
           + "; 95th percentile of the miss " + quantile(0.95) + ", largest " + quantile(1.0);
}

bool LevelCheck::SummaryPasses(const std::vector<LevelRow>& rows)
{
    int threeStars = 0;
    // The table keeps the fresh seeds' pass rates only; three stars are
    // counted on the making's seeds.
    for (const LevelRow& row : rows) {
        threeStars += row.played.expert.threeStars > 0 ? 1 : 0;
    }
    // For 720 rows this asks for 240 levels; an empty table passes, as 0 >= 0.
    return threeStars >= THREE_STAR_LEVELS * static_cast<double>(rows.size());
}
