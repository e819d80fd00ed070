#pragma once

#include "engine/Engine.hpp"
#include "engine/PictureSource.hpp"
#include "engine/backend/sdl/WindowRenderer.hpp"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class EventHand;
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
    // Every frame takes this many milliseconds more, drawn between the two
    // (a loaded machine); 0 and 0 leave the frames as they are.
    int slowFramesMinMs = 0;
    int slowFramesMaxMs = 0;
    // Seeds the slow frames' lengths and the hand's timing.
    uint64_t seed = 1;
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
    // Plays gestures as real events into this window's event queue.
    EventHand& GetHand();
    // Called once before every frame, before the frame's events are taken
    // in; returning false ends the run.
    void SetFrameHook(std::function<bool()> beforeFrame);
    // Runs until the window closes, the game quits, the frame hook says so or
    // the frame count is reached; returns the process exit code.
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
    // The extra time of a slow frame, as the options ask.
    void SlowDown();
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
