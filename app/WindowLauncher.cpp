#include "app/Launcher.hpp"

#include "art/ArtPictures.hpp"
#include "engine/Engine.hpp"
#include "engine/backend/sdl/OffscreenSnapshot.hpp"
#include "engine/backend/sdl/SdlRunner.hpp"

#include <SDL.h>

#include <string>

namespace glimmerix {

namespace {

// The game's art, painted for the window and for screenshots.
const art::ArtPictures& Pictures()
{
    static const art::ArtPictures pictures;
    return pictures;
}

} // namespace

int Launcher::RunWindow(const Options& options)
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
    InstallShareSheet([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    OpenFirstScreen(runner.GetEngine(), options);
    return runner.Run();
}

bool Launcher::SaveOffscreen(const std::filesystem::path& file)
{
    return eng::OffscreenSnapshot::Save(eng::Engine::Current().GetWorld(), Pictures(), file);
}

} // namespace glimmerix
