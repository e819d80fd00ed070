#pragma once

#include "tools/levelgen/LevelRow.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Checks one shipped level again without changing it: the file reads, a
// generated file comes back byte for byte from its seed and difficulty, the
// expert wins it and the casual pass rate stays in its band.
class LevelCheck {
public:
    // Three stars must come within the expert's reach on this share of the levels.
    static constexpr double THREE_STAR_LEVELS = 1.0 / 3;

    struct Verdict {
        // Empty when the level passes.
        std::string problem;
        std::optional<LevelRow> row;

        // Two lines: the problem (or "ok") and the row.
        std::string Line() const;
        static Verdict FromLine(const std::string& text);
    };

    // `shipped` is the level's row of the shipped table, if it has one.
    static Verdict Run(const std::filesystem::path& resources, int level, const LevelRow* shipped);
    static std::string Summary(const std::vector<LevelRow>& rows);
    static bool SummaryPasses(const std::vector<LevelRow>& rows);
};
