#pragma once

#include "engine/Math.hpp"

// The measures every popup of the play screen shares (pause, win and lose panels, the boss introduction,
// the watch-ad offer), so they read as one family.
namespace glimmerix::popup {

inline constexpr float TITLE_FONT = 32;
inline constexpr eng::Vec2 WIDE_BUTTON{200, 72};
inline constexpr eng::Vec2 RIBBON_SIZE{360, 70};

} // namespace glimmerix::popup
