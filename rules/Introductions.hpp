#pragma once

#include "engine/Messages.hpp"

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
        {2, "two_layers", eng::Marked("Double layers"), eng::Marked("Darker cells need two matches to clear."), 3},
        {4, "ice", eng::Marked("Ice"), eng::Marked("Match the jewel under the ice to crack it."), 15},
        {5, "locks", eng::Marked("Locks"), eng::Marked("A locked jewel cannot move: match beside it."), 14},
        {16, "stripes", eng::Marked("Stripes"), eng::Marked("Layers lie in stripes across the board."), 2},
        {28, "three_layers", eng::Marked("Triple layers"), eng::Marked("The darkest cells need three matches."), 4},
        {31, "checkerboard", eng::Marked("Checkerboard"), eng::Marked("Layers on every other cell."), 3},
        {35, "ice_on_layers", eng::Marked("Ice over layers"),
         eng::Marked("Crack the ice, then clear the layers below."), 25},
        {44, "locks_on_layers", eng::Marked("Locked layers"), eng::Marked("Cells wait below a lock until it breaks."),
         24},
        {47, "frame", eng::Marked("Frame"), eng::Marked("Layers run round the edge of the board."), 3},
        {70, "core", eng::Marked("Core"), eng::Marked("The deepest layers sit in the middle."), 4},
        {100, "ice_field", eng::Marked("Ice field"), eng::Marked("Ice covers one whole patch of the board."), 15},
        {130, "rings", eng::Marked("Rings"), eng::Marked("Layers in rings, one inside the other."), 3},
        {160, "columns", eng::Marked("Columns"), eng::Marked("Layers stand in columns."), 2},
        {200, "chevrons", eng::Marked("Chevrons"), eng::Marked("Layers in V shapes pointing up."), 3},
        {230, "lock_row", eng::Marked("Row of locks"), eng::Marked("A row of locks across the board."), 14},
        {260, "heap", eng::Marked("Heap"), eng::Marked("Layers heaped at the bottom."), 4},
        {320, "picture", eng::Marked("Picture"), eng::Marked("The layers draw a picture."), 3},
        {380, "corners", eng::Marked("Corners"), eng::Marked("Layers gather in the corners."), 3},
        {400, "ice_wall", eng::Marked("Ice wall"), eng::Marked("A wall of ice across the board."), 15},
        {451, "lock_cage", eng::Marked("Lock cage"), eng::Marked("Locks cage the middle of the board."), 14},
        {500, "saltire", eng::Marked("Saltire"), eng::Marked("Layers cross the board corner to corner."), 4},
        {560, "crown", eng::Marked("Crown"), eng::Marked("Layers piled up at the top."), 3},
        {620, "cross", eng::Marked("Cross"), eng::Marked("The layers make a cross."), 3},
        {680, "waves", eng::Marked("Waves"), eng::Marked("Layers in waves across the board."), 3},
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
