#pragma once

#include "engine/PictureSource.hpp"

#include <SDL.h>

#include <string_view>

namespace eng {

// What makes the game's window behave on a desktop: hints, the icon, the
// first size, fullscreen kept between runs, the screensaver.
namespace DesktopWindow {

inline constexpr const char* FULLSCREEN_KEY = "Fullscreen";

// Before the video starts: keep the compositor (a casual game in a window
// needs no bypass), name the window after the application identifier so the
// desktop matches it to its launcher.
void ApplyHints();

// SDL drivers that show nothing a player can see; SDL falls back to one when
// there is no display at all.
bool IsWindowlessDriver(std::string_view driver);
// Whether the player named a video driver (SDL_VIDEODRIVER).
bool DriverChosen();

// The largest size of the requested shape that fits the usable area of the
// display (panels excluded, room left for the title bar), never larger than
// asked for.
SDL_Point FitToArea(int width, int height, SDL_Rect usable);
// FitToArea on the display the window would open on; the request unchanged
// when the display cannot say.
SDL_Point FitToDisplay(int width, int height);

// The application's own icon, painted by its picture source.
void SetIcon(SDL_Window* window, const PictureSource& pictures);

// Switches between a window and the desktop-sized fullscreen and stores the
// choice in the settings store; the game starts as it was left.
void ToggleFullscreen(SDL_Window* window);
bool StoredFullscreen();

// The screensaver may start unless the game's frames run and its clock moves
// (a paused game lets it run).
void KeepAwake(bool awake);

} // namespace DesktopWindow

} // namespace eng
