#include "engine/backend/sdl/SdlRunner.hpp"

#include "engine/Application.hpp"
#include "engine/Canvas.hpp"
#include "engine/Log.hpp"
#include "engine/SeededRandom.hpp"
#include "engine/backend/sdl/DesktopWindow.hpp"
#include "engine/backend/sdl/EventHand.hpp"
#include "engine/backend/sdl/FrameGate.hpp"
#include "engine/backend/sdl/FramePacer.hpp"
#include "engine/backend/sdl/Gamepads.hpp"
#include "engine/backend/sdl/InputMapper.hpp"
#include "engine/backend/sdl/OffscreenTarget.hpp"
#include "engine/backend/sdl/RendererProbe.hpp"
#include "engine/backend/sdl/SceneRenderer.hpp"
#include "engine/backend/sdl/SdlAudioDevice.hpp"
#include "engine/backend/sdl/SdlSession.hpp"
#include "engine/backend/sdl/SpriteTextures.hpp"
#include "engine/backend/sdl/TextCache.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace eng {

namespace {

// Also the fixed step of frames that are not timed by the clock: those without a window, and the
// first one after a start or a stop.
constexpr float FRAME_TIME = 1.0f / 60.0f;
// A stall (a debugger, a slow disk) must not throw the game clock far ahead.
constexpr float MAX_FRAME_TIME = 0.1f;
// The longest a stopped game sleeps before the loop looks again at whether to quit or go on.
constexpr Uint32 STOPPED_WAIT_MS = 100;
constexpr double MS_PER_SECOND = 1000;
// After this many frames the log says what paces them.
constexpr int PACING_REPORT_FRAME = 120;

// The display's refresh period, one 60th of a second when it does not say.
double RefreshSeconds(SDL_Window* window)
{
    SDL_DisplayMode mode;
    if (window && SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) {
        return 1.0 / mode.refresh_rate;
    }
    return FRAME_TIME;
}

} // namespace

struct SdlRunner::State {
    explicit State(uint64_t seed) : hand(seed), slowFrames(seed) {}

    InputMapper input;
    EventHand hand;
    SeededRandom slowFrames;
    std::function<bool()> beforeFrame;
    FrameGate gate;
    std::unique_ptr<Gamepads> gamepads;
    std::unique_ptr<RendererProbe> probe;
    bool noDisplay = false;
    bool soundRunning = true;
    bool awake = false;
    FramePacer pacer{FRAME_TIME};
    SDL_Rect viewport{0, 0, 0, 0};
    int drawableWidth = 0;
    int drawableHeight = 0;
    bool quit = false;
    // The picture on screen is gone or stale: draw the next frame whatever it shows.
    bool redraw = true;
    // The renderer draws into the window's own pixels, which keep the last
    // picture after a present (SDL's software renderer; OpenGL's back buffer
    // does not), so a frame can redraw only what changed.
    bool keepsPicture = false;
    // Otherwise the picture is kept in this texture, drawn into a part at a
    // time and copied whole to the window for each present.
    SDL_Texture* canvas = nullptr;
    int frames = 0;
    int drawnFrames = 0;
    int exitCode = 0;
};

SdlRunner::SdlRunner(WindowOptions opts, const PictureSource& source)
    : options(std::move(opts)), pictures(source), state(std::make_unique<State>(options.seed))
{
}

SdlRunner::~SdlRunner()
{
    // Sources stop through the device while the world goes; let them find none.
    engine.GetWorld().DestroyAll();
    engine.GetWorld().ReleaseDestroyed();
    // The engine must let go of the device before it is deleted.
    engine.SetAudioDevice(nullptr);
    audio.reset();
    state->gamepads.reset();
    // The scene holds references to the texts and sprites, so it goes first. All textures must go
    // before the renderer they belong to.
    scene.reset();
    texts.reset();
    sprites.reset();
    if (state->canvas) {
        SDL_DestroyTexture(state->canvas);
    }
    // The offscreen target owns its renderer and the pointer here is only borrowed, so just a
    // window's renderer is destroyed directly.
    if (offscreen) {
        offscreen.reset();
    } else if (renderer) {
        SDL_DestroyRenderer(renderer);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    session.reset();
}

bool SdlRunner::OpenWindow()
{
    if (options.offscreen) {
        return false;
    }
    DesktopWindow::ApplyHints();
    if (options.renderer == RendererChoice::Automatic) {
        state->probe = std::make_unique<RendererProbe>();
    }
    if (!session->StartVideo()) {
        return false;
    }
    // Without a display SDL falls back to a driver that shows nothing: an
    // unbounded game there would run unseen for ever.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (options.frames <= 0 && !DesktopWindow::DriverChosen() && driver && DesktopWindow::IsWindowlessDriver(driver)) {
        Log::Warn(std::string("No display to show the game on (SDL found only its \"") + driver + "\" video driver). "
                  + std::string(Application::ProductName())
                  + " needs a graphical session; use --headless to run without a window");
        state->noDisplay = true;
        return false;
    }
    const SDL_Point size =
        options.fitToDisplay ? DesktopWindow::FitToDisplay(options.width, options.height) : SDL_Point{options.width, options.height};
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.frames <= 0 && DesktopWindow::StoredFullscreen()) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    const std::string title(Application::ProductName());
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) {
        Log::Warn(std::string("Cannot open a window: ") + SDL_GetError());
        return false;
    }
    DesktopWindow::SetIcon(window, pictures);
    state->hand.SetWindow(SDL_GetWindowID(window));
    state->gamepads = std::make_unique<Gamepads>();
    renderer = CreateWindowRenderer(window, options.renderer, state->probe.get());
    if (!renderer) {
        return false;
    }
    state->pacer = FramePacer(RefreshSeconds(window));
    SDL_RendererInfo info;
    state->keepsPicture = SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
    return true;
}

bool SdlRunner::Open()
{
    session = std::make_unique<SdlSession>();
    if (!OpenWindow()) {
        if (state->noDisplay) {
            return false;
        }
        if (!options.offscreen && options.frames <= 0) {
            Log::Warn("No window could be opened; try --headless, or --frames N to draw offscreen");
            return false;
        }
        offscreen = std::make_unique<OffscreenTarget>(options.width, options.height);
        if (!offscreen->Ok()) {
            return false;
        }
        renderer = offscreen->Renderer();
        if (!options.offscreen) {
            Log::Warn("Drawing offscreen instead of in a window");
        }
    }
    sprites = std::make_unique<SpriteTextures>(renderer, pictures);
    texts = std::make_unique<TextCache>(renderer);
    scene = std::make_unique<SceneRenderer>(renderer, *sprites, *texts);
    audio = std::make_unique<SdlAudioDevice>();
    engine.SetAudioDevice(audio.get());
    UpdateGeometry();
    return true;
}

void SdlRunner::UpdateGeometry()
{
    int drawW = options.width;
    int drawH = options.height;
    int winW = drawW;
    int winH = drawH;
    if (window) {
        SDL_GetRendererOutputSize(renderer, &drawW, &drawH);
        SDL_GetWindowSize(window, &winW, &winH);
    }
    if (drawW == state->drawableWidth && drawH == state->drawableHeight) {
        return;
    }
    state->drawableWidth = drawW;
    state->drawableHeight = drawH;
    state->redraw = true;
    // The whole window: the screens fit themselves to its shape, the
    // portrait layout in the middle of a wide one, all of a tall one used.
    state->viewport = {0, 0, std::max(drawW, 1), std::max(drawH, 1)};
    engine.SetScreenSize(state->viewport.w, state->viewport.h);
    state->input.SetGeometry(winW, winH, drawW, drawH, state->viewport);
    state->hand.SetGeometry(winW, winH, drawW, drawH, state->viewport);
    sprites->Prepare(Canvas::ScaleFactor());
    MakeCanvas();
}

// Rebuilds the kept picture at the viewport's size. If there can be no canvas, the pointer stays
// null and frames are drawn whole, unless the window keeps its own picture.
void SdlRunner::MakeCanvas()
{
    if (state->canvas) {
        SDL_DestroyTexture(state->canvas);
        state->canvas = nullptr;
        scene->SetClipKeepsScaledPixels(false);
    }
    if (!window || state->keepsPicture || !SDL_RenderTargetSupported(renderer)) {
        return;
    }
    state->canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      state->viewport.w, state->viewport.h);
    if (state->canvas) {
        // A texture with alpha is blended by default; the copy to the window must replace the
        // pixels instead.
        SDL_SetTextureBlendMode(state->canvas, SDL_BLENDMODE_NONE);
    }
    scene->SetClipKeepsScaledPixels(state->canvas != nullptr);
}

void SdlRunner::PollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            state->quit = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window);
        } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            // The canvas may have lost its contents, so a partial draw would leave holes.
            state->redraw = true;
        } else if (!state->gamepads || !state->gamepads->Handle(event)) {
            // The gamepads see an event first, and the input gets only what they do not handle.
            state->input.Handle(event);
        }
    }
    if (state->input.TakeFullscreenToggle() && window) {
        DesktopWindow::ToggleFullscreen(window);
    }
}

// Passes the gate's state on to the sound and the screen saver, each only when it changes. The
// sound can be held even before its device is open, since the device remembers the wish.
void SdlRunner::FollowGate()
{
    const bool running = state->gate.Running();
    if (running != state->soundRunning) {
        state->soundRunning = running;
        audio->SetPaused(!running);
    }
    // A game whose clock is stopped lets the display sleep, even while its frames go on.
    const bool awake = window && running && engine.Clock().scale != 0;
    if (awake != state->awake) {
        state->awake = awake;
        DesktopWindow::KeepAwake(awake);
    }
}

void SdlRunner::HandleWindowEvent(const SDL_WindowEvent& event)
{
    // The gate sees every window event. The switch below then marks those after which the window's
    // picture may be missing or out of date.
    const FrameGate::Report report = state->gate.Handle(event);
    if (report != FrameGate::Report::None) {
        engine.ReportApplicationPause(report == FrameGate::Report::Pause);
    }
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: state->redraw = true; break;
    default: break;
    }
}

// A window uncovered, resized or shown again while its frames stand still
// (unfocused, minimised) is drawn again at once from the world as it stands:
// no frame runs and the clock stays, but nothing another window left on it
// stays there (X11 without a compositor keeps no picture of a covered window).
void SdlRunner::WaitWhileStopped()
{
    if (window && state->redraw) {
        UpdateGeometry();
        RenderFrame(false);
    }
    SDL_WaitEventTimeout(nullptr, STOPPED_WAIT_MS);
}

EventHand& SdlRunner::GetHand()
{
    return state->hand;
}

void SdlRunner::SetFrameHook(std::function<bool()> beforeFrame)
{
    state->beforeFrame = std::move(beforeFrame);
}

void SdlRunner::SlowDown()
{
    if (options.slowFramesMaxMs <= 0) {
        return;
    }
    const int ms = state->slowFrames.Range(options.slowFramesMinMs, options.slowFramesMaxMs + 1);
    SDL_Delay(static_cast<Uint32>(ms));
}

double SdlRunner::Now() const
{
    // Seconds from an arbitrary start, so only differences between two calls mean anything.
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Sleeps out the rest of the refresh; input or a window event ends the wait
// early, so a resting window still answers at once.
void SdlRunner::WaitForNextFrame()
{
    const double delay = state->pacer.Delay(Now());
    if (++state->frames == PACING_REPORT_FRAME) {
        // More than half must be synced: 61 of 120 counts as the display, 60 as the game's timer.
        const bool display = state->pacer.SyncedFrames() * 2 > state->frames;
        Log::Write(std::string("Frames paced by ") + (display ? "the display" : "the game's own timer") + ", " +
                   std::to_string(state->drawnFrames) + " of the first " + std::to_string(state->frames) +
                   " drawn");
    }
    // Rounds down so the wait ends early rather than late: 0.0059 s waits 5 ms, and less than 1 ms
    // does not wait at all.
    const auto ms = static_cast<int>(delay * MS_PER_SECOND);
    if (ms > 0) {
        SDL_WaitEventTimeout(nullptr, ms);
    }
}

// Lists the frame's picture and draws it only when it changed (or the one on
// screen was lost): a still screen costs the listing, not a draw and present.
void SdlRunner::RenderFrame(bool last)
{
    const bool changed = scene->List(engine.GetWorld());
    // The last frame is drawn even when unchanged, and whole, so that a screenshot has a complete
    // picture to read.
    if (!changed && !state->redraw && !last) {
        return;
    }
    ++state->drawnFrames;
    // Only what changed is drawn again over the picture still there.
    const bool partial = (state->keepsPicture || state->canvas) && !state->redraw && !last;
    // Cleared only after the choice above has read it.
    state->redraw = false;
    if (state->canvas) {
        // The canvas is exactly as large as the viewport, so it needs no offset; the window needs
        // the viewport set to leave its borders.
        SDL_SetRenderTarget(renderer, state->canvas);
    } else {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        if (!partial) {
            SDL_RenderClear(renderer);
        }
        SDL_RenderSetViewport(renderer, &state->viewport);
    }
    if (partial) {
        scene->DrawListed(scene->Damage());
    } else {
        scene->DrawListed();
    }
    // Must come before the present, after which the back buffer's contents are undefined. A failed
    // save does not stop the run but makes its exit code 1.
    if (last && !options.screenshot.empty() && !SaveScreenshot(renderer, options.screenshot)) {
        state->exitCode = 1;
    }
    if (state->canvas) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        // The back buffer may hold anything after the last present, so the borders are cleared and
        // the whole canvas copied even when only a small part of it changed.
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, state->canvas, nullptr, &state->viewport);
    }
    if (window) {
        SDL_RenderPresent(renderer);
    }
}

int SdlRunner::Run()
{
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 previous = SDL_GetPerformanceCounter();
    bool resumed = true;
    // The hook thinks once for each frame played, however often the loop
    // waits in between.
    bool hookDue = true;
    for (int frame = 0; !state->quit; ++frame) {
        if (hookDue && state->beforeFrame) {
            if (!state->beforeFrame()) {
                break;
            }
            hookDue = false;
        }
        state->hand.PushDue();
        PollEvents();
        if (state->quit || Application::QuitRequested()) {
            break;
        }
        FollowGate();
        if (!state->gate.Running()) {
            WaitWhileStopped();
            resumed = true;
            --frame;
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float elapsed = static_cast<float>(static_cast<double>(now - previous) / ticksPerSecond);
        previous = now;
        const bool realTime = window && !resumed;
        resumed = false;
        const float frameTime = realTime ? std::min(elapsed, MAX_FRAME_TIME) : FRAME_TIME;
        UpdateGeometry();
        const bool last = options.frames > 0 && frame + 1 >= options.frames;
        engine.RunFrame(frameTime, state->input.NextFrame(), [this, last] { RenderFrame(last); });
        state->hand.FramePlayed(frameTime);
        hookDue = true;
        SlowDown();
        if (window) {
            WaitForNextFrame();
        }
        if (last) {
            break;
        }
        if (frame == 0) {
            audio->Open();
            // The device's start is not game time.
            previous = SDL_GetPerformanceCounter();
        }
    }
    return state->exitCode;
}

} // namespace eng
