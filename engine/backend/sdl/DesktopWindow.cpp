/*
 * Holds the desktop side of the window as free functions around SDL calls. ApplyHints has to run
 * before the video starts, and FitToDisplay gives a size to open the window with. SetIcon,
 * ToggleFullscreen and KeepAwake act on a running video system. The fullscreen choice travels
 * through the settings store, written by ToggleFullscreen and read back by StoredFullscreen.
 */
#include "engine/backend/sdl/DesktopWindow.hpp"

#include "engine/Application.hpp"
#include "engine/Log.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/backend/sdl/SpriteTextures.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace eng {

namespace {

constexpr std::array<std::string_view, 3> WINDOWLESS_DRIVERS = {"offscreen", "dummy", "evdev"};
// Usable bounds leave out panels but not the window's own title bar.
constexpr int TITLE_BAR_ALLOWANCE = 48;
constexpr int ICON_SIZE = 64;
constexpr const char* VIDEO_DRIVER_VARIABLE = "SDL_VIDEODRIVER";

} // namespace

void DesktopWindow::ApplyHints()
{
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const std::string name(Application::ProductName());
    SDL_SetHint(SDL_HINT_APP_NAME, name.c_str());
    // The class X11 and Wayland give the window; a player's own setting wins.
    const std::string id(Application::Identifier());
    setenv("SDL_VIDEO_X11_WMCLASS", id.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", id.c_str(), 0);
}

bool DesktopWindow::IsWindowlessDriver(std::string_view driver)
{
    // SDL_strcasecmp needs terminated strings: the driver is copied because a view may lack the
    // terminator, while the names view literals, which have one.
    return std::any_of(WINDOWLESS_DRIVERS.begin(), WINDOWLESS_DRIVERS.end(),
                       [driver](std::string_view name) { return SDL_strcasecmp(std::string(driver).c_str(), name.data()) == 0; });
}

bool DesktopWindow::DriverChosen()
{
    const char* chosen = std::getenv(VIDEO_DRIVER_VARIABLE);
    // A variable that is set but empty counts as no choice.
    return chosen != nullptr && *chosen != '\0';
}

SDL_Point DesktopWindow::FitToArea(int width, int height, SDL_Rect usable)
{
    const double room = static_cast<double>(usable.h - TITLE_BAR_ALLOWANCE);
    // The 1.0 keeps a small request from being enlarged. With 480 by 800 asked for and 1280 by 648
    // usable, room is 600, the scale 0.75 and the result 360 by 600.
    const double scale = std::min({1.0, static_cast<double>(usable.w) / width, room / height});
    // An area no higher than the title bar allowance leaves no room, and the request comes back
    // unchanged.
    if (scale <= 0) {
        return {width, height};
    }
    return {static_cast<int>(std::floor(width * scale)), static_cast<int>(std::floor(height * scale))};
}

SDL_Point DesktopWindow::FitToDisplay(int width, int height)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return {width, height};
    }
    return FitToArea(width, height, usable);
}

void DesktopWindow::SetIcon(SDL_Window* window, const PictureSource& pictures)
{
    Bitmap icon = pictures.PaintIcon(ICON_SIZE);
    // SDL's window icon takes straight alpha.
    Unpremultiply(icon.pixels);
    // The surface borrows the bitmap's pixels instead of copying them, so icon must outlive it;
    // the pitch is given in bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * static_cast<int>(sizeof(uint32_t)),
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}

void DesktopWindow::ToggleFullscreen(SDL_Window* window)
{
    const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warn(std::string("Cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    // Stored only after the switch worked, so a refused one leaves the old choice in place.
    SettingsStore::Current().SetInt(FULLSCREEN_KEY, fullscreen ? 0 : 1);
}

bool DesktopWindow::StoredFullscreen()
{
    return SettingsStore::Current().GetInt(FULLSCREEN_KEY, 0) != 0;
}

void DesktopWindow::KeepAwake(bool awake)
{
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace eng
