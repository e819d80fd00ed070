#include "engine/backend/sdl/WindowRenderer.hpp"

#include "engine/Log.hpp"
#include "engine/backend/sdl/RendererProbe.hpp"

#include <array>
#include <string>

namespace eng {

namespace {

constexpr unsigned GL_RENDERER_NAME = 0x1F01;
constexpr std::array<std::string_view, 4> SOFTWARE_RASTERISERS{"llvmpipe", "softpipe", "swrast", "Software Rasterizer"};
// A first start waits this long for the probe; a display whose driver takes
// longer is decided the old way, with an OpenGL renderer made and checked.
constexpr int PROBE_TIMEOUT_MS = 3000;

using GetStringFunction = const unsigned char* (*)(unsigned);

bool IsOpenGl(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    // A prefix test, because SDL's OpenGL ES renderers have names that begin the same way.
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name).starts_with("opengl");
}

SDL_Renderer* CreateSoftware(SDL_Window* window)
{
    // Without this SDL puts the window's pixels on screen through an OpenGL
    // texture, which on a software rasteriser costs what we meant to save.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

void LogChoice(SDL_Window* window, SDL_Renderer* renderer, const std::string& why)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        Log::Write("Window open, " + std::to_string(w) + " x " + std::to_string(h) + ", drawing with " + info.name +
                   why);
    }
}

std::string SoftwareReason(const std::string& gl)
{
    return " (the OpenGL driver, " + gl + ", draws on the CPU; --renderer gl keeps OpenGL)";
}

// The OpenGL driver's name before any renderer is made: remembered from an
// earlier start, or else the probe's answer; empty when neither knows.
std::string KnownGlRenderer(RendererProbe* probe)
{
    const std::string remembered = RendererProbe::Remembered();
    if (!remembered.empty() || !probe) {
        return remembered;
    }
    return probe->Answer(PROBE_TIMEOUT_MS);
}

} // namespace

std::string CurrentGlRendererName()
{
    const auto getString = reinterpret_cast<GetStringFunction>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

bool IsSoftwareRasteriser(std::string_view glRenderer)
{
    for (const std::string_view name : SOFTWARE_RASTERISERS) {
        // Drivers put versions and other details around the name, so a substring is enough. An
        // empty string matches nothing, which leaves an unknown driver in use.
        if (glRenderer.find(name) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, RendererChoice choice, RendererProbe* probe)
{
    if (choice == RendererChoice::Software) {
        SDL_Renderer* renderer = CreateSoftware(window);
        if (renderer) {
            LogChoice(window, renderer, " (asked for on the command line)");
        }
        return renderer;
    }
    std::string why;
    SDL_Renderer* renderer = nullptr;
    const std::string known = choice == RendererChoice::Automatic ? KnownGlRenderer(probe) : std::string();
    if (IsSoftwareRasteriser(known)) {
        why = SoftwareReason(known);
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    // Neither memory nor the probe knew, or the driver has changed since.
    if (renderer && choice == RendererChoice::Automatic && IsOpenGl(renderer)) {
        const std::string gl = CurrentGlRendererName();
        if (IsSoftwareRasteriser(gl)) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            why = SoftwareReason(gl);
        }
    }
    if (!renderer) {
        renderer = CreateSoftware(window);
    }
    if (!renderer) {
        Log::Warn(std::string("Cannot draw in the window: ") + SDL_GetError());
        return nullptr;
    }
    LogChoice(window, renderer, why);
    return renderer;
}

} // namespace eng
