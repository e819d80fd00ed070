#pragma once

#include <array>

// The board is a fixed grid: column x from 0 (left) to 6, row y from 0
// (bottom) to 8. Every per-position table is indexed [x][y].
inline constexpr int BOARD_COLUMNS = 7;
inline constexpr int BOARD_ROWS = 9;
inline constexpr int BOARD_TOP_ROW = BOARD_ROWS - 1;
inline constexpr int BOARD_RIGHT_COLUMN = BOARD_COLUMNS - 1;

template <class T>
using BoardGrid = std::array<std::array<T, BOARD_ROWS>, BOARD_COLUMNS>;

constexpr bool InsideBoard(int x, int y)
{
    return x >= 0 && x < BOARD_COLUMNS && y >= 0 && y < BOARD_ROWS;
}
