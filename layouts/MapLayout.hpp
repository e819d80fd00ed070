#pragma once

namespace eng {
class SceneObject;
}

namespace glimmerix {

// The level map ("MapScene"): 720 level buttons in rows of five that the
// player drags (or wheels) through, the current-level marker, the level
// popup, a loading overlay, and a bar with home and audio buttons.
void BuildMapScreen();

// One level button: face, level number and three stars, with its collider.
void MapButtonTemplate(eng::SceneObject& root);

} // namespace glimmerix
