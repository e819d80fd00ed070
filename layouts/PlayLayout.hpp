#pragma once

namespace glimmerix {

// The play screen ("PlayScene"): the board on the 480 x 800 reference screen
// with the level's HUD above it and room for the booster bar below, the
// controllers of the level, the touch blocker and the play panels.
void BuildPlayScreen();

inline constexpr const char* PLAY_SCREEN = "PlayScene";

// Where the board sits in the world: cell (x, y) is at
// BOARD_ORIGIN + (x, y) * BOARD_SCALE. The top row's cells end just under the
// HUD; below the bottom row stay the booster bar and the bottom banner.
inline constexpr float BOARD_SCALE = 0.74f;
inline constexpr float BOARD_TOP_EDGE = 3.3f;
inline constexpr float BOARD_ORIGIN_X = -3.0f * BOARD_SCALE;
inline constexpr float BOARD_ORIGIN_Y = BOARD_TOP_EDGE - 8.5f * BOARD_SCALE;
// The cell the board's picture is fitted to whole pixels around (its middle,
// so what is placed beside the board from its coordinates stays in line).
inline constexpr float BOARD_MIDDLE_X = 3;
inline constexpr float BOARD_MIDDLE_Y = 4;

} // namespace glimmerix
