#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

namespace eng {

class RendererProbe;

enum class RendererChoice {
    // OpenGL, unless its driver is itself a software rasteriser.
    Automatic,
    OpenGl,
    Software,
};

// Whether an OpenGL renderer string names a driver that draws on the CPU
// (Mesa's llvmpipe, softpipe, swrast): SDL's software renderer draws the same
// picture for a fraction of the CPU there.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// The current OpenGL context's renderer string; empty when there is none.
std::string CurrentGlRendererName();

// The renderer for a window, as chosen, with one log line saying which and
// why; nullptr (with a log line) when none can be made. The automatic choice
// is made from the remembered OpenGL driver, or else from `probe`'s answer,
// before any renderer exists; `probe` may be null.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, RendererChoice choice, RendererProbe* probe);

} // namespace eng
