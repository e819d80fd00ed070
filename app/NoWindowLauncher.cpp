/*
 * Gives the Launcher calls that need a window bodies that draw nothing: each ignores its
 * arguments, logs a warning and reports failure, 1 from the two runs and false from the
 * screenshot.
 */
#include "app/Launcher.hpp"

#include "engine/Log.hpp"

namespace glimmerix {

// Built without the window backend (GLIMMERIX_WINDOW=OFF): only --headless runs.

int Launcher::RunWindow(const Options&)
{
    eng::Log::Warn("This build has no window; run with --headless");
    return 1;
}

int Launcher::RunDriven(const Options&, uint64_t, const FramePlayerMaker&)
{
    eng::Log::Warn("This build has no window; run the bot and the monkey without --window");
    return 1;
}

bool Launcher::SaveOffscreen(const std::filesystem::path&)
{
    eng::Log::Warn("This build cannot draw screenshots (no window backend)");
    return false;
}

} // namespace glimmerix
