/*
 * Turns run results into report lines. RunLine lays out the fields of one run, while Totals sums a
 * list of runs and SummaryLine turns those sums into counts, means and a speed. The public methods
 * just choose the text or the JSON form of the line they get, so a field added in a builder
 * appears in both.
 */
#include "bot/RunReport.hpp"

#include "bot/ReportLine.hpp"

namespace glimmerix {

namespace {

constexpr double MS_PER_SECOND = 1000;
constexpr const char* SUMMARY = "summary";

// Decides whether a level name is reported as a number or as quoted text. Digits alone pass: "12"
// does, while "classic", "-3" and an empty name do not.
bool IsNumber(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

ReportLine RunLine(const RunResult& run)
{
    ReportLine line;
    if (IsNumber(run.level)) {
        line.Add("level", std::stoll(run.level));
    } else {
        line.AddText("level", run.level);
    }
    line.Add("seed", static_cast<int64_t>(run.seed))
        .AddText("result", RunReport::OutcomeName(run.outcome))
        .Add("score", run.score)
        .Add("stars", run.stars)
        .Add("seconds_left", run.secondsLeft)
        .Add("moves", run.moves)
        .Add("boosters", run.boostersUsed)
        .Add("frames", static_cast<int64_t>(run.frames))
        .Add("wall_ms", run.wallMs, 1);
    // A level name that is not a number stands for a classic run, the kind that passes through
    // several levels.
    if (!IsNumber(run.level)) {
        line.Add("classic_levels", run.classicLevelsPassed);
    }
    // What a lost fight still lacked.
    if (run.bossHealthLeft != RunResult::NO_BOSS && run.outcome != RunOutcome::Won) {
        line.Add("boss_health_left", run.bossHealthLeft);
    }
    // The violation and stall fields appear just when they hold something, so a reader of the
    // lines must treat them as optional.
    if (!run.violation.empty()) {
        line.AddText("violation", run.violation);
    }
    if (!run.stall.empty()) {
        line.AddText("stall", run.stall);
    }
    return line;
}

// Sums over runs, for the summary.
struct Totals {
    // Sizes the array from the last enumerator: Stall is 5, which gives 6 slots. An outcome added
    // after Stall would index past the end unless this line changes with it.
    static constexpr int OUTCOMES = static_cast<int>(RunOutcome::Stall) + 1;

    int runs = 0;
    int outcomes[OUTCOMES] = {};
    // The sums are doubles so that Mean keeps the fraction: 3 and 2 stars over two runs give 2.5.
    double score = 0;
    double stars = 0;
    double secondsLeft = 0;
    double moves = 0;
    double boosters = 0;
    uint64_t frames = 0;
    double gameSeconds = 0;
    double wallMs = 0;

    explicit Totals(const std::vector<RunResult>& all)
    {
        for (const RunResult& run : all) {
            ++runs;
            ++outcomes[static_cast<int>(run.outcome)];
            score += static_cast<double>(run.score);
            stars += run.stars;
            secondsLeft += run.secondsLeft;
            moves += run.moves;
            boosters += run.boostersUsed;
            frames += run.frames;
            gameSeconds += run.gameSeconds;
            wallMs += run.wallMs;
        }
    }
    // An empty list of runs gives means of 0 rather than a division by zero.
    double Mean(double sum) const { return runs > 0 ? sum / runs : 0; }
    int64_t Count(RunOutcome outcome) const { return outcomes[static_cast<int>(outcome)]; }
};

ReportLine SummaryLine(const std::vector<RunResult>& runs)
{
    const Totals t(runs);
    // The speed needs both times in seconds: 600 game seconds played in 1500 ms of wall time give
    // 600 / 1.5 = 400. Without wall time it is reported as 0.
    const double wallSeconds = t.wallMs / MS_PER_SECOND;
    ReportLine line;
    // The six outcome counts add up to the number of runs, since each run lands in exactly one of
    // them.
    line.Add("runs", t.runs)
        .Add("won", t.Count(RunOutcome::Won))
        .Add("lost", t.Count(RunOutcome::Lost))
        .Add("unfinished", t.Count(RunOutcome::Unfinished))
        .Add("violations", t.Count(RunOutcome::Violation))
        .Add("broken", t.Count(RunOutcome::Broken))
        .Add("stalls", t.Count(RunOutcome::Stall))
        .Add("mean_score", t.Mean(t.score), 0)
        .Add("mean_stars", t.Mean(t.stars), 2)
        .Add("mean_seconds_left", t.Mean(t.secondsLeft), 1)
        .Add("mean_moves", t.Mean(t.moves), 1)
        .Add("mean_boosters", t.Mean(t.boosters), 2)
        .Add("frames", static_cast<int64_t>(t.frames))
        .Add("game_seconds", t.gameSeconds, 1)
        .Add("wall_ms", t.wallMs, 1)
        .Add("game_seconds_per_wall_second", wallSeconds > 0 ? t.gameSeconds / wallSeconds : 0, 0);
    return line;
}

} // namespace

const char* RunReport::OutcomeName(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::Won:
        return "won";
    case RunOutcome::Lost:
        return "lost";
    case RunOutcome::Unfinished:
        return "unfinished";
    case RunOutcome::Violation:
        return "violation";
    case RunOutcome::Broken:
        return "broken";
    case RunOutcome::Stall:
        return "stall";
    }
    // Reached just by a value outside the enumeration. With no default case in the switch, a
    // compiler can warn when a new outcome lacks a name.
    return "unknown";
}

std::string RunReport::Line(const RunResult& run)
{
    return RunLine(run).Text();
}

std::string RunReport::Json(const RunResult& run)
{
    return RunLine(run).Json();
}

std::string RunReport::Summary(const std::vector<RunResult>& runs)
{
    // The head tells a summary from a run: the text starts with "summary runs", and the JSON
    // object starts with "summary":true.
    return SummaryLine(runs).Text(SUMMARY);
}

std::string RunReport::SummaryJson(const std::vector<RunResult>& runs)
{
    return SummaryLine(runs).Json(SUMMARY);
}

} // namespace glimmerix
