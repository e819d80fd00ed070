#pragma once

#include <string_view>

namespace eng {
class ScreenManager;
}

namespace glimmerix {

inline constexpr std::string_view ART_SHEET_SCREEN = "ArtSheet";

// Registers every screen of the game with its layout; the one place a new
// screen is added.
void RegisterScreens(eng::ScreenManager& screens);

// The screen the game opens on.
std::string_view FirstScreen();

// Makes a level of the map the one to play; returns the screen that plays it.
std::string_view ChooseMapLevel(int level);
// The level map, opened without the loading and home screens.
std::string_view ChooseMap();
// Makes the classic game's first level the one to play; returns the screen that plays it.
std::string_view ChooseClassic();

} // namespace glimmerix
