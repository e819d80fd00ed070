#include "bot/RunReport.hpp"

#include <cstdio>

namespace {

struct Field {
    const char* key;
    std::string value;
    bool text;
};

using Fields = std::vector<Field>;

constexpr double MS_PER_SECOND = 1000;

std::string Number(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

bool IsNumber(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        if (static_cast<unsigned char>(c) < ' ') {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string AsLine(const char* head, const Fields& fields)
{
    std::string out = head;
    for (const Field& field : fields) {
        out += (out.empty() ? "" : " ") + std::string(field.key) + " " + field.value;
    }
    return out;
}

std::string AsJson(const char* head, const Fields& fields)
{
    std::string out = "{";
    if (*head) {
        out += Quoted(head) + ":true";
    }
    for (const Field& field : fields) {
        out += (out.size() > 1 ? "," : "") + Quoted(field.key) + ":" + (field.text ? Quoted(field.value) : field.value);
    }
    return out + "}";
}

Fields RunFields(const RunResult& run)
{
    Fields fields{
        {"level", run.level, !IsNumber(run.level)},
        {"seed", std::to_string(run.seed), false},
        {"result", RunReport::OutcomeName(run.outcome), true},
        {"score", std::to_string(run.score), false},
        {"stars", std::to_string(run.stars), false},
        {"seconds_left", std::to_string(run.secondsLeft), false},
        {"moves", std::to_string(run.moves), false},
        {"frames", std::to_string(run.frames), false},
        {"wall_ms", Number(run.wallMs, 1), false},
    };
    if (!IsNumber(run.level)) {
        fields.push_back({"classic_levels", std::to_string(run.classicLevelsPassed), false});
    }
    if (!run.violation.empty()) {
        fields.push_back({"violation", run.violation, true});
    }
    return fields;
}

// Sums over runs, for the summary.
struct Totals {
    static constexpr int OUTCOMES = static_cast<int>(RunOutcome::Broken) + 1;

    int runs = 0;
    int outcomes[OUTCOMES] = {};
    double score = 0;
    double stars = 0;
    double secondsLeft = 0;
    double moves = 0;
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
            frames += run.frames;
            gameSeconds += run.gameSeconds;
            wallMs += run.wallMs;
        }
    }
    double Mean(double sum) const { return runs > 0 ? sum / runs : 0; }
    std::string Count(RunOutcome outcome) const { return std::to_string(outcomes[static_cast<int>(outcome)]); }
};

Fields SummaryFields(const std::vector<RunResult>& runs)
{
    const Totals t(runs);
    const double wallSeconds = t.wallMs / MS_PER_SECOND;
    return {
        {"runs", std::to_string(t.runs), false},
        {"won", t.Count(RunOutcome::Won), false},
        {"lost", t.Count(RunOutcome::Lost), false},
        {"unfinished", t.Count(RunOutcome::Unfinished), false},
        {"violations", t.Count(RunOutcome::Violation), false},
        {"broken", t.Count(RunOutcome::Broken), false},
        {"mean_score", Number(t.Mean(t.score), 0), false},
        {"mean_stars", Number(t.Mean(t.stars), 2), false},
        {"mean_seconds_left", Number(t.Mean(t.secondsLeft), 1), false},
        {"mean_moves", Number(t.Mean(t.moves), 1), false},
        {"frames", std::to_string(t.frames), false},
        {"game_seconds", Number(t.gameSeconds, 1), false},
        {"wall_ms", Number(t.wallMs, 1), false},
        {"game_seconds_per_wall_second", Number(wallSeconds > 0 ? t.gameSeconds / wallSeconds : 0, 0), false},
    };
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
    }
    return "unknown";
}

std::string RunReport::Line(const RunResult& run)
{
    return AsLine("", RunFields(run));
}

std::string RunReport::Json(const RunResult& run)
{
    return AsJson("", RunFields(run));
}

std::string RunReport::Summary(const std::vector<RunResult>& runs)
{
    return AsLine("summary", SummaryFields(runs));
}

std::string RunReport::SummaryJson(const std::vector<RunResult>& runs)
{
    return AsJson("summary", SummaryFields(runs));
}
