#pragma once

#include "engine/Math.hpp"

namespace eng {
class Image;
class SceneObject;
}

// Pieces the shell's screens share: camera, backdrop, title and loading bar.
namespace glimmerix::screen {

inline constexpr float CAMERA_DEPTH = -10;
inline constexpr eng::Color NIGHT{0.05f, 0.04f, 0.1f, 1};

eng::SceneObject& Camera();
// A background picture covering the camera's view, under `parent` (the
// camera itself on a screen that scrolls).
eng::SceneObject& Backdrop(const char* sprite, eng::SceneObject* parent = nullptr);
// The game's name over a row of jewels, centred at `y` on the canvas.
void Title(eng::SceneObject& parent, float y);
// A loading bar's track and fill at `y` under its caption; the fill starts empty.
eng::Image& LoadingBar(eng::SceneObject& parent, float y, const char* caption);

} // namespace glimmerix::screen
