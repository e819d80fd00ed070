/*
 * Checks the helpers behind the desktop window (driver names, the driver variable, the fitted
 * size, the stored fullscreen flag) and how Gamepads answers device events. Sizes and events are
 * built by hand. Two tests change process-wide state, SDL_VIDEODRIVER and the current settings
 * store, and reset it at the end so that later tests start without it.
 */
#include "engine/backend/sdl/DesktopWindow.hpp"

#include "engine/Log.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/backend/sdl/Gamepads.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using eng::DesktopWindow::FitToArea;
using eng::DesktopWindow::IsWindowlessDriver;

TEST(DesktopWindowTest, DriversThatShowNothingAreKnownByName)
{
    struct Case {
        const char* driver;
        bool windowless;
    };
    // The upper-case row shows that letter case does not matter, and the empty name counts as a
    // driver that shows a window.
    const Case cases[] = {{"offscreen", true}, {"dummy", true},    {"evdev", true},  {"OFFSCREEN", true},
                          {"x11", false},      {"wayland", false}, {"KMSDRM", false}, {"", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsWindowlessDriver(c.driver), c.windowless) << c.driver;
    }
}

TEST(DesktopWindowTest, TheDriverIsChosenOnlyByANonEmptyVariable)
{
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(eng::DesktopWindow::DriverChosen());
    setenv("SDL_VIDEODRIVER", "", 1);
    EXPECT_FALSE(eng::DesktopWindow::DriverChosen());
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_TRUE(eng::DesktopWindow::DriverChosen());
    unsetenv("SDL_VIDEODRIVER");
}

TEST(DesktopWindowTest, TheWindowShrinksToTheUsableAreaKeepingItsShape)
{
    // A usable height of 736 gives 688, and 688 * 0.6 = 412.8 is cut to 412. A width of 300 gives
    // 300 / 0.6 = 500. A roomy area does not enlarge the window, and an empty one leaves the
    // wanted size alone.
    struct Case {
        SDL_Rect usable;
        SDL_Point expected;
    };
    // A 1366 x 768 laptop with a panel, a 1080p screen, a narrow one.
    const Case cases[] = {{{0, 32, 1366, 736}, {412, 688}},
                          {{0, 0, 1920, 1050}, {480, 800}},
                          {{0, 0, 300, 2000}, {300, 500}},
                          {{0, 0, 0, 0}, {480, 800}}};
    for (const Case& c : cases) {
        const SDL_Point got = FitToArea(480, 800, c.usable);
        EXPECT_EQ(got.x, c.expected.x) << c.usable.w << "x" << c.usable.h;
        EXPECT_EQ(got.y, c.expected.y) << c.usable.w << "x" << c.usable.h;
        EXPECT_NEAR(static_cast<double>(got.x) / got.y, 0.6, 0.005);
    }
}

TEST(DesktopWindowTest, FullscreenIsKeptInTheSettingsStore)
{
    // A fresh in-memory store holds nothing under the key, and that reads as windowed.
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    EXPECT_FALSE(eng::DesktopWindow::StoredFullscreen());
    eng::SettingsStore::Current().SetInt(eng::DesktopWindow::FULLSCREEN_KEY, 1);
    EXPECT_TRUE(eng::DesktopWindow::StoredFullscreen());
    eng::SettingsStore::SetCurrent(nullptr);
}

} // namespace

namespace {

SDL_Event DeviceEvent(Uint32 type, Sint32 which)
{
    SDL_Event e{};
    e.type = type;
    // SDL takes this as a device index for an added pad, but as an instance id for a removed one.
    e.cdevice.which = which;
    return e;
}

TEST(GamepadsTest, DeviceEventsAreTakenAndAMissingPadIsOneLogLine)
{
    eng::LogCapture log;
    eng::Gamepads pads;
    EXPECT_TRUE(pads.Handle(DeviceEvent(SDL_CONTROLLERDEVICEADDED, 99)));
    EXPECT_EQ(pads.Count(), 0u);
    EXPECT_EQ(log.Count("Cannot use a gamepad"), 1);
    EXPECT_TRUE(pads.Handle(DeviceEvent(SDL_CONTROLLERDEVICEREMOVED, 1234)));
    EXPECT_EQ(pads.Count(), 0u);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(pads.Handle(key));
}

} // namespace
