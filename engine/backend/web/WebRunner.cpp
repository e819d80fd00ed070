#include "engine/backend/web/WebRunner.hpp"

#include "engine/Application.hpp"
#include "engine/Log.hpp"
#include "engine/ScreenManager.hpp"
#include "engine/SettingsStore.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>

namespace eng {

namespace {

constexpr float FIRST_FRAME_TIME = 1.0f / 60.0f;
// A tab left in the background must not throw the game clock far ahead.
constexpr float MAX_FRAME_TIME = 0.1f;
constexpr double MS_PER_SECOND = 1000;

// Returned by reference, so the constructor writes the same pointer that Current reads.
WebRunner*& Slot()
{
    static WebRunner* current = nullptr;
    return current;
}

// The page sizes its canvas to the window (in device pixels) and answers the
// game's viewport: the largest rectangle of the reference aspect inside it.
EM_JS(int, CanvasWidth, (), { return Module.painter.fit(); });
EM_JS(int, CanvasHeight, (), { return Module.painter.height; });
EM_JS(void, SetViewport, (int x, int y, int w, int h), { Module.painter.setViewport(x, y, w, h); });
EM_JS(void, ShowQuit, (), { Module.painter.quit(); });
EM_JS(void, ToggleFullscreen, (), { Module.page.toggleFullscreen(); });

} // namespace

WebRunner::WebRunner(const PictureCatalog& pictures) : scene(pictures)
{
    // The newest runner takes the page's events. The slot holds a plain pointer, so the runner
    // must live as long as the page can call in.
    Slot() = this;
    GetEngine().SetAudioDevice(&audio);
}

void WebRunner::DriveScripted(std::function<void(HeadlessRunner&)> think)
{
    scripted = std::move(think);
}

WebRunner* WebRunner::Current()
{
    return Slot();
}

void WebRunner::Start()
{
    UpdateGeometry();
    // A rate of 0 follows the browser's animation frames, and false lets this call return
    // normally. The loop keeps `this`, so the runner must outlive it.
    emscripten_set_main_loop_arg(&WebRunner::Frame, this, 0, false);
}

void WebRunner::Frame(void* runner)
{
    static_cast<WebRunner*>(runner)->Step();
}

void WebRunner::ReportHidden(bool nowHidden)
{
    // Only a change is passed on, so a repeated event does not pause or resume twice.
    if (hidden != nowHidden) {
        hidden = nowHidden;
        GetEngine().ReportApplicationPause(hidden);
    }
}

// The whole page's canvas, as in a window: the screens fit themselves to its
// shape (the portrait layout in the middle of a wide one, all of a phone's used).
void WebRunner::UpdateGeometry()
{
    const int w = std::max(CanvasWidth(), 1);
    const int h = std::max(CanvasHeight(), 1);
    SetViewport(0, 0, w, h);
    Engine& engine = GetEngine();
    if (w != engine.ScreenWidth() || h != engine.ScreenHeight()) {
        engine.SetScreenSize(w, h);
    }
}

void WebRunner::Step()
{
    if (Application::QuitRequested()) {
        emscripten_cancel_main_loop();
        Log::Write("The game quit; reload the page to play again");
        ShowQuit();
        return;
    }
    const double now = emscripten_get_now();
    const float elapsed = previousMs == 0 ? FIRST_FRAME_TIME
                                          : static_cast<float>((now - previousMs) / MS_PER_SECOND);
    previousMs = now;
    UpdateGeometry();
    if (input.TakeFullscreenToggle()) {
        ToggleFullscreen();
    }
    Engine& engine = GetEngine();
    if (scripted) {
        scripted(headless);
        headless.Step();
        scene.Draw(engine.GetWorld());
        return;
    }
    engine.RunFrame(std::clamp(elapsed, 0.0f, MAX_FRAME_TIME), input.NextFrame(), [&] { scene.Draw(engine.GetWorld()); });
}

} // namespace eng

// The page's event handlers call these.
extern "C" {

// `pointer`: a touch's or a pen's number, or -1 for the mouse.
EMSCRIPTEN_KEEPALIVE void page_pointer(int kind, int pointer, float x, float y)
{
    enum { MOVE = 0, PRESS = 1, RELEASE = 2 };
    eng::WebRunner* runner = eng::WebRunner::Current();
    if (!runner) {
        return;
    }
    if (kind == PRESS) {
        runner->Input().Press(pointer, {x, y});
    } else if (kind == RELEASE) {
        runner->Input().Release(pointer, {x, y});
    } else {
        runner->Input().Move(pointer, {x, y});
    }
}

// 1 when the game answers the key (the page then keeps it from the browser).
EMSCRIPTEN_KEEPALIVE int page_key(const char* name, int shift, int alt, int repeat)
{
    eng::WebRunner* runner = eng::WebRunner::Current();
    return runner && runner->Input().KeyDown(name, shift != 0, alt != 0, repeat != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void page_wheel(float notches)
{
    if (eng::WebRunner* runner = eng::WebRunner::Current()) {
        runner->Input().Wheel(notches);
    }
}

// The screen on show, for the page's own checks.
EMSCRIPTEN_KEEPALIVE const char* page_screen()
{
    eng::WebRunner* runner = eng::WebRunner::Current();
    return runner ? runner->GetEngine().Screens().CurrentName().c_str() : "";
}

// A stored text value as the game reads it, for the page's own checks.
EMSCRIPTEN_KEEPALIVE const char* page_stored(const char* key)
{
    // Static, so the returned pointer outlives the call; the next call overwrites the text.
    static std::string value;
    value = eng::SettingsStore::Current().GetString(key);
    return value.c_str();
}

EMSCRIPTEN_KEEPALIVE void page_hidden(int hidden)
{
    if (eng::WebRunner* runner = eng::WebRunner::Current()) {
        runner->ReportHidden(hidden != 0);
    }
}
}
