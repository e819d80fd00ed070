#pragma once

#include "engine/Math.hpp"

#include <array>
#include <cstddef>

namespace glimmerix {

// Board positions are signed whole numbers: the scans step past the edges
// and ask InsideBoard, so columns, rows and the arithmetic on them keep one
// signedness, and only the tables below turn a position into a storage slot.
using BoardIndex = int;

// The board is a fixed grid: column x from 0 (left) to 6, row y from 0
// (bottom) to 8. Every per-position table is indexed [x][y].
inline constexpr BoardIndex BOARD_COLUMNS = 7;
inline constexpr BoardIndex BOARD_ROWS = 9;
inline constexpr BoardIndex BOARD_TOP_ROW = BOARD_ROWS - 1;
inline constexpr BoardIndex BOARD_RIGHT_COLUMN = BOARD_COLUMNS - 1;

constexpr bool InsideBoard(BoardIndex x, BoardIndex y)
{
    return x >= 0 && x < BOARD_COLUMNS && y >= 0 && y < BOARD_ROWS;
}

// A position of the board.
struct BoardSpot {
    BoardIndex x = 0;
    BoardIndex y = 0;

    friend bool operator==(BoardSpot, BoardSpot) = default;
};

// The spot of a position kept in floats: records hold whole numbers, and an
// index truncates them.
constexpr BoardSpot SpotOf(eng::Vec2 position)
{
    return {static_cast<BoardIndex>(position.x), static_cast<BoardIndex>(position.y)};
}

// A fixed row of values indexed by board position; indices must be inside
// it, as with a plain array.
template <class T, BoardIndex N>
struct BoardLine {
    std::array<T, static_cast<size_t>(N)> items;

    constexpr T& operator[](BoardIndex i) { return items[static_cast<size_t>(i)]; }
    constexpr const T& operator[](BoardIndex i) const { return items[static_cast<size_t>(i)]; }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    friend bool operator==(const BoardLine&, const BoardLine&) = default;
};

// A value per board position, column by column.
template <class T>
using BoardGrid = BoardLine<BoardLine<T, BOARD_ROWS>, BOARD_COLUMNS>;

} // namespace glimmerix
