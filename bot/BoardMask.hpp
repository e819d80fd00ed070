#pragma once

#include "board/BoardGrid.hpp"

#include <cstdint>

namespace glimmerix {

// A set of board positions, one bit each: the 63 positions fit one word, so
// the bot's look-ahead copies and merges sets without touching the heap.
class BoardMask {
public:
    void Add(BoardSpot at)
    {
        if (InsideBoard(at.x, at.y)) {
            bits |= Bit(at);
        }
    }
    bool Has(BoardSpot at) const { return InsideBoard(at.x, at.y) && (bits & Bit(at)) != 0; }
    void Merge(BoardMask other) { bits |= other.bits; }
    bool Empty() const { return bits == 0; }
    int Count() const { return __builtin_popcountll(bits); }

    // Calls fn for every position in the set, column by column from the left.
    template <class Fn>
    void ForEach(Fn&& fn) const
    {
        for (uint64_t rest = bits; rest != 0; rest &= rest - 1) {
            const int index = __builtin_ctzll(rest);
            fn(BoardSpot{index / BOARD_ROWS, index % BOARD_ROWS});
        }
    }

private:
    static uint64_t Bit(BoardSpot at) { return uint64_t{1} << (at.x * BOARD_ROWS + at.y); }

    uint64_t bits = 0;
};

} // namespace glimmerix
