#pragma once

#include "engine/World.hpp"
#include "layouts/BoardTemplates.hpp"

#include <array>

namespace glimmerix {

// The board frame's pieces as GribManager's border and corner templates:
// each piece sits at its offset from its anchor, in the art's frame band.
// The frame lies beside the cells, never over one, so it shares their layer.
inline constexpr int FRAME_ORDER = CELL_ORDER;

std::array<eng::Template, 4> FrameEdgeTemplates();
std::array<eng::Template, 8> FrameCornerTemplates();

} // namespace glimmerix
