#pragma once

#include <array>
#include <string_view>

namespace glimmerix {

// The one-card introductions: the first level that brings an ingredient or
// an arrangement of the board opens with a card naming it, once per player.
// The level generator places each arrangement first on its card's level, so
// this table is where the map's teaching order is written down.
struct Introduction {
    int level;
    // The name in the level table's pattern column, and the stored key's tail.
    std::string_view name;
    std::string_view title;
    std::string_view line;
    // The cell code the card draws as its picture (see the level files).
    int pictureCode;
};

class Introductions {
public:
    static constexpr std::array<Introduction, 24> ALL{{
        {2, "two_layers", "Double layers", "Darker cells need two matches to clear.", 3},
        {4, "ice", "Ice", "Match the jewel under the ice to crack it.", 15},
        {5, "locks", "Locks", "A locked jewel cannot move: match beside it.", 14},
        {16, "stripes", "Stripes", "Layers lie in stripes across the board.", 2},
        {28, "three_layers", "Triple layers", "The darkest cells need three matches.", 4},
        {31, "checkerboard", "Checkerboard", "Layers on every other cell.", 3},
        {35, "ice_on_layers", "Ice over layers", "Crack the ice, then clear the layers below.", 25},
        {44, "locks_on_layers", "Locked layers", "Cells wait below a lock until it breaks.", 24},
        {47, "frame", "Frame", "Layers run round the edge of the board.", 3},
        {70, "core", "Core", "The deepest layers sit in the middle.", 4},
        {100, "ice_field", "Ice field", "Ice covers one whole patch of the board.", 15},
        {130, "rings", "Rings", "Layers in rings, one inside the other.", 3},
        {160, "columns", "Columns", "Layers stand in columns.", 2},
        {200, "chevrons", "Chevrons", "Layers in V shapes pointing up.", 3},
        {230, "lock_row", "Row of locks", "A row of locks across the board.", 14},
        {260, "heap", "Heap", "Layers heaped at the bottom.", 4},
        {320, "picture", "Picture", "The layers draw a picture.", 3},
        {380, "corners", "Corners", "Layers gather in the corners.", 3},
        {400, "ice_wall", "Ice wall", "A wall of ice across the board.", 15},
        {451, "lock_cage", "Lock cage", "Locks cage the middle of the board.", 14},
        {500, "saltire", "Saltire", "Layers cross the board corner to corner.", 4},
        {560, "crown", "Crown", "Layers piled up at the top.", 3},
        {620, "cross", "Cross", "The layers make a cross.", 3},
        {680, "waves", "Waves", "Layers in waves across the board.", 3},
    }};

    // The card level `level` opens with; null when it has none.
    static constexpr const Introduction* At(int level)
    {
        for (const Introduction& intro : ALL) {
            if (intro.level == level) {
                return &intro;
            }
        }
        return nullptr;
    }
    // The level an ingredient or arrangement first comes on; 0 for a name not
    // in the table.
    static constexpr int LevelOf(std::string_view name)
    {
        for (const Introduction& intro : ALL) {
            if (intro.name == name) {
                return intro.level;
            }
        }
        return 0;
    }
};

} // namespace glimmerix
