/*
 * Tallies what a board of cell codes holds. `Read` parses a level file and passes its codes to
 * `Count`, so a file and a freshly made board are counted by the same rules.
 */
#include "tools/levelgen/LevelFacts.hpp"

#include "board/GribManager.hpp"
#include "board/LevelFile.hpp"

#include <string>

using namespace glimmerix;

LevelFacts LevelFacts::Count(const BoardGrid<int32_t>& codes)
{
    LevelFacts facts;
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            const int32_t code = codes[x][y];
            // Holes are left out before decoding, so cells and holes together make up the whole
            // board.
            if (code == LevelFile::HOLE) {
                ++facts.holes;
                continue;
            }
            const Cell cell = GribManager::SetCell(code, x, y);
            ++facts.cells;
            facts.layeredCells += cell.CellType > Cell::PLAIN ? 1 : 0;
            // The distance from PLAIN is the number of layers: a type two above it adds two layers
            // but one layered cell.
            facts.layers += cell.CellType - Cell::PLAIN;
            facts.locks += cell.CellEffect == Cell::LOCK ? 1 : 0;
            facts.ice += cell.CellEffect == Cell::ICE ? 1 : 0;
        }
    }
    return facts;
}

std::optional<LevelFacts> LevelFacts::Read(int level, std::string_view text)
{
    const LevelFile::Result parsed = LevelFile::Parse(std::to_string(level), text);
    if (!parsed.content) {
        return std::nullopt;
    }
    LevelFacts facts = Count(parsed.content->codes);
    if (parsed.content->isBoss) {
        facts.bossPower = parsed.content->bossPower;
        facts.bossNumber = parsed.content->bossNumber;
    }
    return facts;
}
