#include "app/Launcher.hpp"

#include "art/ArtPictures.hpp"
#include "engine/Engine.hpp"
#include "engine/backend/sdl/EventHand.hpp"
#include "engine/backend/sdl/OffscreenSnapshot.hpp"
#include "engine/backend/sdl/SdlRunner.hpp"
#include "layouts/Screens.hpp"

#include <SDL.h>

#include <string>

namespace glimmerix {

namespace {

// The bot plays with the mouse, as in the reports it answers; the monkey
// also with fingers, and now and then clumsily.
constexpr eng::EventHand::Style BOT_HAND{};
constexpr int MONKEY_TOUCH_PERCENT = 35;
constexpr eng::EventHand::Style MONKEY_HAND{MONKEY_TOUCH_PERCENT, true};

// The game's art, painted for the window and for screenshots.
const art::ArtPictures& Pictures()
{
    static const art::ArtPictures pictures;
    return pictures;
}

eng::WindowOptions WindowChoice(const Options& options)
{
    eng::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.frames = options.frames;
    window.screenshot = options.screenshot;
    if (options.renderer == "gl") {
        window.renderer = eng::RendererChoice::OpenGl;
    } else if (options.renderer == "software") {
        window.renderer = eng::RendererChoice::Software;
    }
    return window;
}

bool CopyToClipboard(const std::string& text)
{
    return SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace

int Launcher::RunWindow(const Options& options)
{
    eng::WindowOptions window = WindowChoice(options);
    if (window.frames == 0 && !window.screenshot.empty()) {
        window.frames = SCREENSHOT_FRAMES;
    }
    // A size on the command line, or a bounded (scripted) run, keeps its
    // size; a player's window is shrunk to fit a small screen.
    window.fitToDisplay = !options.sizeChosen && window.frames == 0;
    eng::SdlRunner runner(window, Pictures());
    if (!runner.Open()) {
        return 1;
    }
    InstallShareSheet(CopyToClipboard);
    OpenFirstScreen(runner.GetEngine(), options);
    return runner.Run();
}

int Launcher::RunDriven(const Options& options, uint64_t seed, const FramePlayerMaker& make)
{
    eng::WindowOptions window = WindowChoice(options);
    // The run's own frame limit is the player's; the window runs until it ends.
    window.frames = 0;
    window.slowFramesMinMs = options.slowFramesMinMs;
    window.slowFramesMaxMs = options.slowFramesMaxMs;
    window.seed = seed;
    eng::SdlRunner runner(window, Pictures());
    if (!runner.Open()) {
        return 1;
    }
    InstallShareSheet(CopyToClipboard);
    RegisterScreens(runner.GetEngine().Screens());
    runner.GetHand().SetStyle(options.monkey ? MONKEY_HAND : BOT_HAND);
    runner.SetFrameHook(make(runner.GetEngine(), runner.GetHand()));
    return runner.Run();
}

bool Launcher::SaveOffscreen(const std::filesystem::path& file)
{
    return eng::OffscreenSnapshot::Save(eng::Engine::Current().GetWorld(), Pictures(), file);
}

} // namespace glimmerix
