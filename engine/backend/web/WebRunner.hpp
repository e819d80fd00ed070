#pragma once

#include "engine/Engine.hpp"
#include "engine/backend/web/WebAudioDevice.hpp"
#include "engine/backend/web/WebInput.hpp"
#include "engine/backend/web/WebSceneRenderer.hpp"

namespace eng {

// Runs the engine in a browser page: one frame per animation frame of the
// page (the browser's per-frame callback, never a blocking loop), the frame
// time from the page's clock, input from the page's pointer and key events,
// pictures on its canvas, sound through Web Audio. A hidden page pauses the
// application, as a phone does when another app comes to the front.
class WebRunner {
public:
    WebRunner();
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;

    // The runner the page's events reach; null until one exists.
    static WebRunner* Current();

    Engine& GetEngine() { return engine; }
    WebInput& Input() { return input; }
    // Hands the frames to the page. Returns at once; the page calls back.
    void Start();
    void ReportHidden(bool hidden);

private:
    static void Frame(void* runner);
    void Step();
    void UpdateGeometry();

    Engine engine;
    WebInput input;
    WebSceneRenderer scene;
    WebAudioDevice audio;
    double previousMs = 0;
    bool hidden = false;
};

} // namespace eng
