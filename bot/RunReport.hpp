#pragma once

#include "bot/RunResult.hpp"

#include <string>
#include <vector>

namespace glimmerix {

// The printed form of bot runs: one line per run and a summary, as text or
// as one JSON object per line.
class RunReport {
public:
    static const char* OutcomeName(RunOutcome outcome);
    static std::string Line(const RunResult& run);
    static std::string Json(const RunResult& run);
    static std::string Summary(const std::vector<RunResult>& runs);
    static std::string SummaryJson(const std::vector<RunResult>& runs);
};

} // namespace glimmerix
