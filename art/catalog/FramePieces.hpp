#pragma once

#include <array>
#include <string_view>

namespace glimmerix::art {

// The board frame is a band of this thickness (in cells) lying just outside
// the cells, so it never covers a jewel. Edges of neighbouring cells meet end
// to end; outer corners round off convex corners; inner corners fill the
// corner of a hole where two edges cross, mitred so the bevel runs on.
inline constexpr float FRAME_THICKNESS = 0.15f;

// A frame piece: its sprite, its size in world units and where its centre
// sits relative to its anchor position (a cell, or for inner corners the
// lower-left position of the 2x2 block around the concave corner).
struct FramePiece {
    std::string_view sprite;
    float width;
    float height;
    float offsetX;
    float offsetY;
};

namespace frame_detail {
inline constexpr float T = FRAME_THICKNESS;
inline constexpr float OUT = 0.5f + T / 2;
inline constexpr float IN_NEAR = 0.5f - T / 2;
} // namespace frame_detail

// Edge pieces of a cell whose side is open: bottom, top, left, right.
inline constexpr std::array<FramePiece, 4> FRAME_EDGES = {{
    {"frame_bottom", 1, frame_detail::T, 0, -frame_detail::OUT},
    {"frame_top", 1, frame_detail::T, 0, frame_detail::OUT},
    {"frame_left", frame_detail::T, 1, -frame_detail::OUT, 0},
    {"frame_right", frame_detail::T, 1, frame_detail::OUT, 0},
}};

// Corners 0-3 are the outer corners of a cell (top-left, top-right,
// bottom-left, bottom-right). Corners 4-7 sit in a hole's corner where cells
// lie on two sides of it: 4 cells to its left and above (the hole's top-left
// corner), 5 right and above, 6 left and below, 7 right and below.
inline constexpr int FIRST_INNER_CORNER = 4;
inline constexpr std::array<FramePiece, 8> FRAME_CORNERS = {{
    {"frame_out_topleft", frame_detail::T, frame_detail::T, -frame_detail::OUT, frame_detail::OUT},
    {"frame_out_topright", frame_detail::T, frame_detail::T, frame_detail::OUT, frame_detail::OUT},
    {"frame_out_botleft", frame_detail::T, frame_detail::T, -frame_detail::OUT, -frame_detail::OUT},
    {"frame_out_botright", frame_detail::T, frame_detail::T, frame_detail::OUT, -frame_detail::OUT},
    {"frame_in_topleft", frame_detail::T, frame_detail::T, frame_detail::OUT, frame_detail::IN_NEAR},
    {"frame_in_topright", frame_detail::T, frame_detail::T, frame_detail::IN_NEAR, frame_detail::IN_NEAR},
    {"frame_in_botleft", frame_detail::T, frame_detail::T, frame_detail::OUT, frame_detail::OUT},
    {"frame_in_botright", frame_detail::T, frame_detail::T, frame_detail::IN_NEAR, frame_detail::OUT},
}};

} // namespace glimmerix::art
