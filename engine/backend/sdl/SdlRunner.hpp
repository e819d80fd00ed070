#pragma once

#include "engine/Engine.hpp"
#include "engine/PictureSource.hpp"
#include "engine/backend/sdl/WindowRenderer.hpp"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class OffscreenTarget;
class SceneRenderer;
class SdlAudioDevice;
class SdlSession;
class SpriteTextures;
class TextCache;

struct WindowOptions {
    // Window size in points; the game keeps the reference aspect inside it.
    int width = 480;
    int height = 800;
    // Stop after this many frames; 0 runs until the window is closed.
    int frames = 0;
    // Written from the last frame drawn, when set.
    std::filesystem::path screenshot;
    // Draw into memory instead of a window (also the fallback without a display
    // when the run is bounded by `frames`).
    bool offscreen = false;
    // Shrink the window, keeping its shape, until it fits the display.
    bool fitToDisplay = false;
    RendererChoice renderer = RendererChoice::Automatic;
};

// Runs the engine in a real window: frames driven by real time, one per
// display refresh, SDL input, pictures drawn at the display's pixel scale,
// sound through SDL audio. A frame whose picture is the one on screen is not
// drawn again: the window rests until something moves, is exposed or is
// resized. Minimising stops the frames and pauses the application.
class SdlRunner {
public:
    // `pictures` outlives the runner.
    SdlRunner(WindowOptions options, const PictureSource& pictures);
    ~SdlRunner();
    SdlRunner(const SdlRunner&) = delete;
    SdlRunner& operator=(const SdlRunner&) = delete;

    // Opens the window (or the offscreen picture); false with a log line when
    // neither is possible.
    bool Open();
    Engine& GetEngine() { return engine; }
    // Runs until the window closes, the game quits or the frame count is
    // reached; returns the process exit code.
    int Run();

private:
    bool OpenWindow();
    void PollEvents();
    void UpdateGeometry();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void RenderFrame(bool last);
    void MakeCanvas();
    void WaitForNextFrame();
    void WaitWhileStopped();
    // Sound and the screensaver follow whether the frames run.
    void FollowGate();
    double Now() const;

    WindowOptions options;
    const PictureSource& pictures;
    Engine engine;
    std::unique_ptr<SdlSession> session;
    std::unique_ptr<SdlAudioDevice> audio;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<OffscreenTarget> offscreen;
    std::unique_ptr<SpriteTextures> sprites;
    std::unique_ptr<TextCache> texts;
    std::unique_ptr<SceneRenderer> scene;
    struct State;
    std::unique_ptr<State> state;
};

} // namespace eng
