#pragma once

#include <cstdint>

namespace eng {
class SceneObject;
class World;
} // namespace eng

namespace glimmerix {

// What many classes ask of the running game, read through the statics its
// controllers publish. Every question has a plain answer while the play
// screen, or the part of it that knows, is not there.

// The play controller exists and the level is being played.
bool Playing();
bool BossLevel();
bool ClassicMode();
bool MapMode();
// The level chosen for this game; 0 while no record is chosen.
int32_t PlayedLevel();
// The running score of this game; 0 while the play screen is not there.
int32_t CurrentScore();
void SetCurrentScore(int32_t score);
// The clear blocker that takes touches away from the board; none while the
// clock is not there.
eng::SceneObject* NoSelect();
// The blocker is up: the board takes no touches now.
bool BlockerUp();
eng::World& TheWorld();

} // namespace glimmerix
