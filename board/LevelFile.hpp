#pragma once

#include "board/BoardGrid.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glimmerix {

// The text of one level: tab- and line-feed-separated integer tokens, the 63
// cell codes from the top row down, and for a boss level (a level number
// divisible by 3) boss power, time and boss number as the last three tokens.
class LevelFile {
public:
    static constexpr int GRID_TOKENS = BOARD_COLUMNS * BOARD_ROWS;
    static constexpr int BOSS_TOKENS = 3;
    static constexpr int BOSS_LEVEL_EVERY = 3;
    static constexpr int32_t HOLE = 0;
    // 10 would decode to a cell of type 0, which does not exist; above 99 the
    // type would pass 9.
    static constexpr int32_t NOT_A_CODE = 10;
    static constexpr int32_t LARGEST_CODE = 99;

    struct Content {
        BoardGrid<int32_t> codes{};
        // The map name as a number; none for names such as "classic".
        std::optional<int32_t> levelNumber;
        bool isBoss = false;
        int32_t bossPower = 0;
        int32_t bossTime = 0;
        int32_t bossNumber = 0;
    };

    struct Result {
        std::optional<Content> content;
        // Why the file cannot be played, when it cannot.
        std::string error;
    };

    static Result Parse(std::string_view mapName, std::string_view text);
    // A decimal 32-bit integer with optional surrounding white space.
    static std::optional<int32_t> ParseInteger(std::string_view token);
    static bool IsCellCode(int32_t code);
};

} // namespace glimmerix
