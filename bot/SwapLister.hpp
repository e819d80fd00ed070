#pragma once

#include "board/BoardGrid.hpp"
#include "board/FixedList.hpp"
#include "board/JewelList.hpp"

namespace glimmerix {

class JewelObj;

// One swap a player can make: press on `from`, drag onto its neighbour `to`.
// The groups are the ones the game's swap attempt hands to match resolution.
struct SwapCandidate {
    BoardSpot from;
    BoardSpot to;
    // The jewel of `from` as if it stood on `to`, and the other way round.
    JewelList moverGroup;
    JewelList partnerGroup;
};

// Lists every swap the game would accept, by the game's own rule
// (PlayRules::JudgeSwap).
class SwapLister {
public:
    // Each orthogonal pair of positions once.
    static constexpr int CAPACITY = BOARD_COLUMNS * BOARD_TOP_ROW + BOARD_RIGHT_COLUMN * BOARD_ROWS;

    // Lists the accepted swaps between touchable jewels, column by column
    // from the bottom left; returns how many there are.
    int List();
    int Count() const { return swaps.Count(); }
    const SwapCandidate& operator[](int index) const { return swaps[index]; }

    // The swap attempt's verdict on moving `mover` onto `partner`'s position,
    // with the two groups it would resolve.
    static bool Accepts(JewelObj& mover, JewelObj& partner, JewelList& moverGroup, JewelList& partnerGroup);

private:
    void Consider(BoardSpot from, BoardSpot to);

    FixedList<SwapCandidate, CAPACITY> swaps;
};

} // namespace glimmerix
