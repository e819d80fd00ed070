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
    // The card's picture: a few cells drawn as the level lays them out, rows
    // from the top parted by '/', one character a cell (see CodeOf).
    std::string_view picture;
};

class Introductions {
public:
    // The largest picture a card draws.
    static constexpr int PICTURE_COLUMNS = 7;
    static constexpr int PICTURE_ROWS = 5;
    static constexpr char PICTURE_ROW_END = '/';

    static constexpr std::array<Introduction, 24> ALL{{
        {2, "two_layers", eng::Marked("Double layers"), eng::Marked("Darker cells need two matches to clear."),
         "131/333/131"},
        {4, "ice", eng::Marked("Ice"), eng::Marked("Match the jewel under the ice to crack it."), "1i1/i1i/1i1"},
        {5, "locks", eng::Marked("Locks"), eng::Marked("A locked jewel cannot move: match beside it."), "111/1l1/111"},
        {16, "stripes", eng::Marked("Stripes"), eng::Marked("Layers lie in stripes across the board."),
         "22222/11111/22222/11111/22222"},
        {28, "three_layers", eng::Marked("Triple layers"), eng::Marked("The darkest cells need three matches."),
         "232/343/232"},
        {31, "checkerboard", eng::Marked("Checkerboard"), eng::Marked("Layers on every other cell."),
         "21212/12121/21212/12121/21212"},
        {35, "ice_on_layers", eng::Marked("Ice over layers"),
         eng::Marked("Crack the ice, then clear the layers below."), "2I2/I2I/2I2"},
        {44, "locks_on_layers", eng::Marked("Locked layers"), eng::Marked("Cells wait below a lock until it breaks."),
         "222/2L2/222"},
        {47, "frame", eng::Marked("Frame"), eng::Marked("Layers run round the edge of the board."),
         "22222/21112/21112/21112/22222"},
        {70, "core", eng::Marked("Core"), eng::Marked("The deepest layers sit in the middle."),
         "11111/12321/13431/12321/11111"},
        {100, "ice_field", eng::Marked("Ice field"), eng::Marked("Ice covers one whole patch of the board."),
         "11111/1iii1/1iii1/1iii1/11111"},
        {130, "rings", eng::Marked("Rings"), eng::Marked("Layers in rings, one inside the other."),
         "22222/21112/21312/21112/22222"},
        {160, "columns", eng::Marked("Columns"), eng::Marked("Layers stand in columns."),
         "21212/21212/21212/21212/21212"},
        {200, "chevrons", eng::Marked("Chevrons"), eng::Marked("Layers in V shapes pointing up."),
         "1112111/1121211/1211121/2111112/1111111"},
        {230, "lock_row", eng::Marked("Row of locks"), eng::Marked("A row of locks across the board."),
         "11111/11111/lllll/11111/11111"},
        {260, "heap", eng::Marked("Heap"), eng::Marked("Layers heaped at the bottom."),
         "11111/11211/12321/23432/34443"},
        {320, "picture", eng::Marked("Picture"), eng::Marked("The layers draw a picture."),
         "1221221/2222222/1222221/1122211/1112111"},
        {380, "corners", eng::Marked("Corners"), eng::Marked("Layers gather in the corners."),
         "22122/21112/11111/21112/22122"},
        {400, "ice_wall", eng::Marked("Ice wall"), eng::Marked("A wall of ice across the board."),
         "11111/11111/iiiii/11111/11111"},
        {451, "lock_cage", eng::Marked("Lock cage"), eng::Marked("Locks cage the middle of the board."),
         "11111/1l1l1/1l2l1/1l1l1/11111"},
        {500, "saltire", eng::Marked("Saltire"), eng::Marked("Layers cross the board corner to corner."),
         "31113/13131/11311/13131/31113"},
        {560, "crown", eng::Marked("Crown"), eng::Marked("Layers piled up at the top."),
         "34443/23432/12321/11211/11111"},
        {620, "cross", eng::Marked("Cross"), eng::Marked("The layers make a cross."), "11211/11211/22222/11211/11211"},
        {680, "waves", eng::Marked("Waves"), eng::Marked("Layers in waves across the board."),
         "1111111/2111211/1212121/1121112/1111111"},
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
    // The level file's code of a picture's character: '1' to '4' a cell of
    // that type (plain, one to three layers), 'i' and 'l' ice and a lock on a
    // plain cell, 'I' and 'L' on a one-layer cell; 0 for any other.
    static constexpr int CodeOf(char cell)
    {
        constexpr int ICE = 5;
        constexpr int LOCK = 4;
        constexpr int TENS = 10;
        switch (cell) {
        case '1':
        case '2':
        case '3':
        case '4': return cell - '0';
        case 'i': return TENS + ICE;
        case 'I': return 2 * TENS + ICE;
        case 'l': return TENS + LOCK;
        case 'L': return 2 * TENS + LOCK;
        default: return 0;
        }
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
