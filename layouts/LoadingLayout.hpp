#pragma once

namespace glimmerix {

// The first screen of the game: its title and a loading bar that fills over
// 120 frames while the game's sounds are synthesised.
void BuildLoadingScreen();

inline constexpr const char* LOADING_SCREEN = "LoadingScene";

} // namespace glimmerix
