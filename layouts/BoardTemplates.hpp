#pragma once

namespace eng {
class SceneObject;
}

namespace glimmerix {

// Templates of the board's objects, as an editor would hold them. Board
// objects are one world unit per cell.
void CellTemplate(eng::SceneObject& root);
void JewelTemplate(eng::SceneObject& root);
void ColorBombTemplate(eng::SceneObject& root);
void StarTemplate(eng::SceneObject& root);

// Sorting orders of the board's layers, back to front.
inline constexpr int CELL_ORDER = 0;
inline constexpr int GLOW_ORDER = 1;
inline constexpr int JEWEL_ORDER = 2;
inline constexpr int OVERLAY_ORDER = 3;
inline constexpr int CRASH_ORDER = 4;
inline constexpr int EFFECT_ORDER = 5;

} // namespace glimmerix
