#pragma once

#include <array>

namespace glimmerix::art {

// The road on the level map, in world units. A trail runs through the five
// buttons of a row, one unit apart; a bend leaves a row's last button to the
// right, turns down into the gap under the row, runs back across and turns
// down again into the next row's first button, 1.5 units below.
inline constexpr int ROAD_COLUMNS = 5;
inline constexpr float ROAD_STEP = 1;
inline constexpr float ROAD_ROW_STEP = 1.5f;
// Room around the road's centre line for its band.
inline constexpr float ROAD_HEIGHT = 0.3f;
inline constexpr float TRAIL_LENGTH = ROAD_STEP * (ROAD_COLUMNS - 1);
// How far a bend runs straight out of the row before it turns; each turn is a
// half circle, two of them make up the drop to the next row.
inline constexpr float BEND_REACH = 0.25f;
inline constexpr float BEND_RADIUS = ROAD_ROW_STEP / 4;
inline constexpr float BEND_WIDTH = TRAIL_LENGTH + 2 * (BEND_REACH + BEND_RADIUS) + ROAD_HEIGHT;
inline constexpr float BEND_HEIGHT = ROAD_ROW_STEP + ROAD_HEIGHT;

// A row's trail by how many of its four stretches the player has walked.
inline constexpr std::array<const char*, ROAD_COLUMNS> TRAILS = {
    "map_trail_0", "map_trail_1", "map_trail_2", "map_trail_3", "map_trail_4"};
// A bend by whether the next row's first level is open.
inline constexpr std::array<const char*, 2> BENDS = {"map_bend", "map_bend_walked"};

} // namespace glimmerix::art
