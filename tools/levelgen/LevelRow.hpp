#pragma once

#include "tools/levelgen/LevelFacts.hpp"
#include "tools/levelgen/LevelValidator.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One line of the level table: what the level holds, how it was made and how
// the players did on it.
struct LevelRow {
    int level = 0;
    bool handmade = false;
    LevelFacts facts;
    // How a generated level was made: LevelMaker::Make(level, seed, difficulty).
    uint64_t seed = 0;
    int difficulty = 0;
    double target = 0;
    Validation played;
    // The arrangements of the board (MadeLevel::pattern); "hand" on a
    // hand-made level.
    std::string pattern;

    bool Boss() const;
    static std::string Header();
    std::string Csv() const;
    // Reads a line written by Csv; none for anything else.
    static std::optional<LevelRow> Parse(const std::string& line);

    static std::vector<LevelRow> ReadTable(const std::string& path);
    static bool WriteTable(const std::string& path, const std::vector<LevelRow>& rows);
};
