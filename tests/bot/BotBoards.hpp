#pragma once

#include "support/PlayFixture.hpp"

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace botboards {

// A jewel diagram for PlayFixture::LayJewels, starting from kind (x + 2y)
// mod 6 everywhere, which admits no move; a test writes its moves into it.
class Diagram {
public:
    Diagram()
    {
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 7; ++x) {
                Set(x, y, static_cast<char>('0' + (x + 2 * y) % 6));
            }
        }
    }
    Diagram& Set(int x, int y, char c)
    {
        rows[static_cast<size_t>(8 - y)].resize(7, '0');
        rows[static_cast<size_t>(8 - y)][static_cast<size_t>(x)] = c;
        return *this;
    }
    std::string Text() const
    {
        std::string out;
        for (const std::string& row : rows) {
            out += row + "\n";
        }
        return out;
    }

private:
    std::array<std::string, 9> rows;
};

struct Code {
    int x;
    int y;
    int code;
};

// A level of plain cells with some cells of other codes.
inline std::string LevelWith(const std::vector<Code>& codes)
{
    std::string rows;
    for (int y = 8; y >= 0; --y) {
        for (int x = 0; x < 7; ++x) {
            int code = 1;
            for (const Code& c : codes) {
                code = c.x == x && c.y == y ? c.code : code;
            }
            rows += std::to_string(code) + " ";
        }
        rows += "\n";
    }
    return PlayFixture::LevelText(rows);
}

// Level 4 of a test folder: no boss, no first-level popup, the blocker down.
inline PlayOptions Level(const std::vector<Code>& codes = {})
{
    PlayOptions options;
    options.level = "4";
    options.levelText = LevelWith(codes);
    return options;
}

} // namespace botboards
