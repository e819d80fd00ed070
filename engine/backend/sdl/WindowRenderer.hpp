#pragma once

#include <SDL.h>

#include <string_view>

namespace eng {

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

// The renderer for a window, as chosen, with one log line saying which and
// why; nullptr (with a log line) when none can be made.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, RendererChoice choice);

} // namespace eng
